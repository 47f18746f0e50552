// Lays out and draws 200 comment texts (Chinese with emoticon codes, links and phone numbers)
// with the emoji label as the comment rows configure it, and the same texts with a QTextDocument
// and a rich-text QLabel (codes as inline pictures, links as anchors), in one run, offscreen at
// scale 2, the three in turns. Every round shows each slot another text and starts without kept
// layouts, so every round lays out again. Then a 200-row comment list is scrolled down and back
// up and down again: the layout counter shows that texts shown before are not laid out again.

#include "Core/Model/JurvanAudioComment.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "UICommon/Comments/JVSDCommentListCell.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Emoticons/JurvanEmoticonBundle.h"
#include "UICommon/Emoticons/JurvanEmoticonManager.h"
#include "UICommon/RichText/RichTextLayout.h"
#include "UICommon/RichText/RichTextLayoutCache.h"
#include "AppResources.h"
#include "BenchResult.h"
#include "InTurns.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Both the number of label slots in a round and the number of rows in the scrolled list. timeRound
// and CommentList index texts() by it, so the three must stay the same size.
constexpr int kTexts = 200;
constexpr qreal kWidth = 255;
constexpr qreal kScale = 2;
// The side of an emoticon in points. html() writes the same 20 into its img tags as plain text, so
// a change here has to be made there too, or the document and the label would wrap differently.
constexpr qreal kEmoticonSide = 20;

// Made on the first call and then kept. A QFont needs the application object, so the first call
// has to come after main has built QApplication.
const QFont &font()
{
    static const QFont f = pf::Font::system(15);
    return f;
}

const QStringList &texts()
{
    // Built once by the lambda and handed out by reference afterwards, so the timed rounds never
    // pay for putting the strings together.
    static const QStringList list = [] {
        const QStringList openings{QStringLiteral("今天在小区门口看到新开的面包店[微笑]"),
                                   QStringLiteral("楼上的邻居说周末有跳蚤市场，"),
                                   QStringLiteral("[大笑][大笑]Anyone know a good 修车 shop nearby? "),
                                   QStringLiteral("物业通知：下周二停水[汗]"),
                                   QStringLiteral("推荐一家川菜馆，味道正宗价格实惠[色]")};
        const QStringList links{QStringLiteral("详情见 www.yunxi.cn/post/%1 "), QStringLiteral("报名电话 1381234%1 "),
                                QStringLiteral("活动页面 https://bbs.yunxi.cn/t/%1?from=app [酷]"),
                                QStringLiteral("客服 400-800-%1 ")};
        const QStringList endings{QStringLiteral("大家有空可以去看看[爱心]"), QStringLiteral("欢迎留言讨论！"),
                                  QStringLiteral("Thanks in advance [调皮]"), QStringLiteral("记得带好证件。")};
        QStringList made;
        // Text i takes its opening, ending and links by remainders, and has one to three links.
        // For i = 5 that is opening 0, ending 1 and links 1, 2 and 3 with the numbers 1035, 1036
        // and 1037. The factor 7 is larger than the largest k, so no two texts share a number and
        // every text is different. All numbers stay between 1000 and 2400: the phone patterns in
        // linkPattern need exactly four digits here.
        for (int i = 0; i < kTexts; ++i) {
            QString text = openings.at(i % openings.size());
            for (int k = 0; k <= i % 3; ++k)
                text += links.at((i + k) % links.size()).arg(1000 + i * 7 + k);
            text += endings.at(i % endings.size());
            // Every fourth text is doubled, which gives 50 long comments that wrap over more
            // lines.
            if (i % 4 == 0)
                text += text;
            made.append(text);
        }
        return made;
    }();
    return list;
}

const QRegularExpression &codePattern()
{
    // The first capture is the name without its brackets, the key into pictures(); the whole match
    // keeps the brackets for names that have no picture.
    static const QRegularExpression pattern(QStringLiteral("\\[([a-zA-Z0-9\\x{4e00}-\\x{9fa5}]+)\\]"));
    return pattern;
}

const QRegularExpression &linkPattern()
{
    // The web address class holds neither spaces nor Chinese characters, so a match ends at the
    // space that the link texts put after it. The other two branches take a number grouped 3-3-4
    // and an eleven-digit number starting with 1.
    static const QRegularExpression pattern(QStringLiteral("(?:https?://|www\\.)[A-Za-z0-9./?=_&-]+|\\d{3}-\\d{3}-\\d{4}|1\\d{10}"));
    return pattern;
}

// The picture of each name of the still set, for the document and the label.
struct Pictures
{
    QHash<QString, QImage> byName;
    QHash<QString, QString> pathByName;
};

const Pictures &pictures()
{
    // Reads every picture of the bundle from disk once. main calls this before the benchmark runs,
    // so file reading and decoding for the document side stay out of the measured rounds. Both
    // tables are filled from the same entries and so have the same keys.
    static const Pictures all = [] {
        Pictures made;
        const auto bundle = JurvanEmoticonManager::globalEmoticons().bundleWithId(QStringLiteral("0"));
        for (auto it = bundle->textToImageDic().cbegin(); it != bundle->textToImageDic().cend(); ++it) {
            const QString path = bundle->bundlePath() + QLatin1Char('/') + it.value() + QStringLiteral("@2x.png");
            made.byName.insert(it.key(), QImage(path));
            made.pathByName.insert(it.key(), path);
        }
        return made;
    }();
    return all;
}

// The text as pieces: plain, a link, or an emoticon name.
struct Piece
{
    enum Kind { Plain, Link, Emoticon } kind;
    QString text;
};

// Splits at the emoticon codes first, then splits the stretch in front of each code at its links.
// With a known name, "好[汗]" becomes plain "好", emoticon "汗" and an empty plain piece. Empty plain
// pieces are common and harmless, since both users only append them.
QList<Piece> piecesOf(const QString &text)
{
    QList<Piece> pieces;
    qsizetype at = 0;
    for (auto it = codePattern().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch code = it.next();
        const QString before = text.mid(at, code.capturedStart() - at);
        qsizetype from = 0;
        for (auto links = linkPattern().globalMatch(before); links.hasNext();) {
            const QRegularExpressionMatch link = links.next();
            pieces.append({Piece::Plain, before.mid(from, link.capturedStart() - from)});
            pieces.append({Piece::Link, link.captured()});
            from = link.capturedEnd();
        }
        pieces.append({Piece::Plain, before.mid(from)});
        // A bracketed word counts as an emoticon only if the bundle has a picture for it.
        // Otherwise the whole match goes in as plain text with its brackets, so nothing the user
        // typed is lost.
        pieces.append({pictures().byName.contains(code.captured(1)) ? Piece::Emoticon : Piece::Plain,
                       pictures().byName.contains(code.captured(1)) ? code.captured(1) : code.captured()});
        at = code.capturedEnd();
    }
    pieces.append({Piece::Plain, text.mid(at)});
    return pieces;
}

// Plain text and links are escaped, so that an ampersand or an angle bracket in a comment is shown
// and not read as markup. A single arg() call fills both places of %1 in the anchor.
QString html(const QString &text)
{
    QString out;
    for (const Piece &piece : piecesOf(text)) {
        if (piece.kind == Piece::Emoticon)
            out += QStringLiteral("<img src=\"%1\" width=\"20\" height=\"20\">").arg(pictures().pathByName.value(piece.text));
        else if (piece.kind == Piece::Link)
            out += QStringLiteral("<a href=\"%1\">%1</a>").arg(piece.text.toHtmlEscaped());
        else
            out += piece.text.toHtmlEscaped();
    }
    return out;
}

struct Times
{
    std::vector<double> ms;
    // Sorts a copy, so the samples keep their order. With an even count it takes the upper of the
    // two middle values: index 15 of 30. No samples give 0, which is why main checks for empty
    // lists before it divides.
    double median() const
    {
        if (ms.empty())
            return 0;
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

// Filled through pointers by BM_EmojiLabelInTurns and read by main after the run. They stay empty
// if a command-line filter leaves the benchmark out.
Times labelTimes;
Times documentTimes;
Times qlabelTimes;

QImage canvas()
{
    QImage image(QSize(int(320 * kScale), 568 * int(kScale)), QImage::Format_ARGB32_Premultiplied);
    // The bitmap has 640 by 1136 pixels; with the ratio of 2 a painter on it works in 320 by 568
    // points, so all sides use the same coordinates.
    image.setDevicePixelRatio(kScale);
    return image;
}

// One round of a side: each slot shows another text, every layout made afresh; its milliseconds.
template <class Slot>
double timeRound(QImage &image, std::vector<Slot> &shown, int round,
                 void (*show)(Slot &slot, const QString &text, QPainter &painter))
{
    // Cleared before the clock starts, so the clearing itself is not measured. Without it the
    // emoji label could take layouts kept from an earlier round and would be timed for drawing
    // only.
    RichTextLayoutCache::shared().clear();
    QElapsedTimer timer;
    timer.start();
    QPainter painter(&image);
    // The round number shifts the texts by one slot: slot 0 shows text 0 in round 0 and text 1 in
    // round 1, and slot 199 wraps round to text 0. No slot gets the text it already has, which a
    // control might treat as no change.
    for (int i = 0; i < kTexts; ++i)
        show(shown[i], texts().at((i + round) % kTexts), painter);
    // Ended before the clock is read, so that finishing the painting counts as part of the round.
    painter.end();
    return double(timer.nsecsElapsed()) / 1e6;
}

void showInLabel(std::unique_ptr<RLBEmojiLabel> &label, const QString &text, QPainter &painter)
{
    // Set in every call and therefore part of the measured time, as are the text change and the
    // drawing. The painter is not moved between slots, so all texts are drawn over each other at
    // the top left.
    label->setFrame(QRectF(0, 0, kWidth, 0));
    label->setText(text);
    label->render(&painter);
}

void showInDocument(std::unique_ptr<QTextDocument> &document, const QString &text, QPainter &painter)
{
    // Clearing also drops the added resources, so each picture has to be registered again below.
    // The picture is already decoded in pictures(), so only the registration is timed.
    document->clear();
    QTextCursor cursor(document.get());
    QTextCharFormat plain;
    plain.setFont(font());
    // Copied after the font is set, so that links and plain text have the same metrics. The one
    // format serves all links of the text; only its target changes.
    QTextCharFormat link = plain;
    link.setForeground(QColor(0, 0, 255));
    link.setFontUnderline(true);
    for (const Piece &piece : piecesOf(text)) {
        if (piece.kind == Piece::Emoticon) {
            const QUrl name(QStringLiteral("emoticon:") + piece.text);
            // The image format refers to the picture by this name, so the resource must be added
            // under the same URL before the document looks it up.
            document->addResource(QTextDocument::ImageResource, name, pictures().byName.value(piece.text));
            QTextImageFormat image;
            image.setName(name.toString());
            image.setWidth(kEmoticonSide);
            image.setHeight(kEmoticonSide);
            cursor.insertImage(image);
        } else if (piece.kind == Piece::Link) {
            link.setAnchorHref(piece.text);
            cursor.insertText(piece.text, link);
        } else {
            cursor.insertText(piece.text, plain);
        }
    }
    document->setTextWidth(kWidth);
    // Asking for the size makes the document lay out all its text at the width just set;
    // DoNotOptimize keeps the otherwise unused result alive.
    benchmark::DoNotOptimize(document->size());
    document->drawContents(&painter);
}

void showInQLabel(std::unique_ptr<QLabel> &label, const QString &text, QPainter &painter)
{
    // Splitting the text and building the markup are inside the timed part, as the splitting is
    // for the document.
    label->setText(html(text));
    // The height comes from laying the text out at 255 points. The label is never shown, so
    // nothing else would give it a size before it is rendered.
    label->resize(int(kWidth), label->heightForWidth(int(kWidth)));
    label->render(&painter);
}

// The emoji label, the QTextDocument and the rich-text QLabel in turns, the order turning every
// round after a warm-up round of each, so the machine's load meets all three alike; the
// iteration's time is the emoji label's.
void BM_EmojiLabelInTurns(benchmark::State &state)
{
    std::vector<std::unique_ptr<RLBEmojiLabel>> labels;
    std::vector<std::unique_ptr<QTextDocument>> documents;
    std::vector<std::unique_ptr<QLabel>> qlabels;
    for (int i = 0; i < kTexts; ++i) {
        // emojiLabelDefault returns a plain pointer, which the unique_ptr takes over. The controls
        // are made once and reused in all rounds, so their construction is not measured.
        labels.emplace_back(JVSDCommentListCell::emojiLabelDefault());
        documents.push_back(std::make_unique<QTextDocument>());
        // A document has a margin of 4 by default, which would leave 247 of the 255 points for the
        // text and change its line breaks.
        documents.back()->setDocumentMargin(0);
        documents.back()->setDefaultFont(font());
        // Keeps the document from recording every insertion for undo, work that the other two
        // sides do not have.
        documents.back()->setUndoRedoEnabled(false);
        qlabels.push_back(std::make_unique<QLabel>());
        qlabels.back()->setFont(font());
        qlabels.back()->setWordWrap(true);
        // Set explicitly, so that a text without any tag is still read as markup and its escaped
        // characters are turned back.
        qlabels.back()->setTextFormat(Qt::RichText);
        qlabels.back()->setContentsMargins(0, 0, 0, 0);
    }
    QImage image = canvas();
    // The order of the sides must match the order of the time lists below, since nothing else ties
    // a lambda to its list.
    bench::runSidesInTurns(state,
                           {[&](int round) { return timeRound(image, labels, round, showInLabel); },
                            [&](int round) { return timeRound(image, documents, round, showInDocument); },
                            [&](int round) { return timeRound(image, qlabels, round, showInQLabel); }},
                           {&labelTimes.ms, &documentTimes.ms, &qlabelTimes.ms});
}

// Manual time is needed because an iteration runs all three sides, while only one of them is to be
// reported.
BENCHMARK(BM_EmojiLabelInTurns)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

// A comment list of the 200 texts, as a screen shows it.
class CommentList : public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    CommentList()
    {
        for (int i = 0; i < kTexts; ++i) {
            auto comment = std::make_shared<JurvanAudioComment>();
            comment->commentId = QString::number(7000 + i);
            comment->commentUserName = QStringLiteral("邻居%1").arg(i);
            comment->commentText = texts().at(i);
            comment->userLevel = i % 10;
            comments.append(comment);
        }
    }
    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return kTexts; }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &path) override
    {
        // The cast holds because this data source creates cells of one class only, all under this
        // identifier. A reused cell still shows its former comment until setComment replaces it.
        auto *cell = static_cast<JVSDCommentListCell *>(table->dequeueReusableCell(QStringLiteral("CellIdentifier")));
        if (!cell)
            cell = new JVSDCommentListCell(QStringLiteral("CellIdentifier"));
        cell->setComment(comments.at(path.row()));
        return cell;
    }
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &path) override
    {
        return JVSDCommentListCell::heightForCellWithComment(comments.at(path.row()));
    }

    QList<std::shared_ptr<JurvanAudioComment>> comments;
};

// Scrolls the list from top to bottom one screen at a time, drawing every screen.
void scrollThrough(pf::TableView &table, bool downwards)
{
    QImage image = canvas();
    const qreal bottom = table.contentSize().height() - table.bounds().height();
    const qreal screen = table.bounds().height();
    // Runs one screen beyond the bottom so that the last, partial step is drawn too. With 1204
    // points of content and a screen of 504, bottom is 700 and the downward offsets are 0, 504 and
    // 700, the last one held back by std::min.
    for (qreal y = 0; y <= bottom + screen; y += screen) {
        table.setContentOffset(QPointF(0, std::min(downwards ? y : bottom - y, bottom)));
        // Brings in the rows for the new offset before the drawing.
        table.layoutIfNeeded();
        QPainter painter(&image);
        table.render(&painter);
    }
}

struct ScrollCounts
{
    quint64 firstPass = 0;
    quint64 laterPasses = 0;
};

ScrollCounts layoutsWhileScrolling()
{
    // Layouts kept from the timed rounds would otherwise make the first pass look cheaper than it
    // is.
    RichTextLayoutCache::shared().clear();
    // Declared before the table, which holds pointers to it, so that it is destroyed after the
    // table.
    CommentList list;
    pf::TableView table(QRectF(0, 0, 320, 504));
    table.setDataSource(&list);
    table.setDelegate(&list);
    // The counter is a running total, so each pass is a difference between two readings. This one
    // is taken before reloadData, so layouts made for row heights count in the first pass.
    const quint64 start = RichTextLayout::layoutCount();
    table.reloadData();
    table.layoutIfNeeded();
    scrollThrough(table, true);
    const quint64 firstPass = RichTextLayout::layoutCount();
    scrollThrough(table, false);
    scrollThrough(table, true);
    return {firstPass - start, RichTextLayout::layoutCount() - firstPass};
}

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before QApplication is built, which picks its platform then. A value given
    // from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    // Builds the texts and pictures now, so that the first timed round does not carry the cost.
    texts();
    pictures();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // With no samples there is nothing to divide, and the scrolling part is left out as well.
    if (labelTimes.ms.empty() || documentTimes.ms.empty() || qlabelTimes.ms.empty())
        return 0;
    std::printf("\n200 comment texts with emoticons and links laid out and drawn (median ms)\n");
    std::printf("RLBEmojiLabel       %7.2f\n", labelTimes.median());
    std::printf("QTextDocument       %7.2f  ratio %.2f\n", documentTimes.median(),
                labelTimes.median() / documentTimes.median());
    std::printf("QLabel (rich text)  %7.2f  ratio %.2f\n", qlabelTimes.median(),
                labelTimes.median() / qlabelTimes.median());
    // Below 1 means that the emoji label is the faster side.
    bench::printRatio("emoji_label_to_text_document", labelTimes.median() / documentTimes.median());
    bench::printRatio("emoji_label_to_qlabel", labelTimes.median() / qlabelTimes.median());
    const ScrollCounts counts = layoutsWhileScrolling();
    std::printf("text layouts scrolling a 200-row comment list down: %llu; back up and down again: %llu\n",
                static_cast<unsigned long long>(counts.firstPass), static_cast<unsigned long long>(counts.laterPasses));
    return 0;
}
