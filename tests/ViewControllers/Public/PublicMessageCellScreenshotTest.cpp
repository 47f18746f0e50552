// The conversation rows drawn offscreen at 320 × 568 to build/tests/screenshots/: every kind of
// message from the sample conversation, then the sending states and group names.
#include "ChatCellTestSupport.h"

#include "Core/API/Community/ConversationMessages.h"
#include "Core/API/Community/JurvanSDLibraryPublics.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/ViewController.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Voice/AudioMessageView.h"
#include "ViewControllers/Public/ChatMessageView.h"
#include "ViewControllers/Public/PublicMessageCell.h"

#include <QJsonArray>

#include <optional>

namespace {

using namespace chatcelltest;

// What a table row is built from. A null name, not an empty one, means no name line, because the
// height asks name.isNull(); an unset progress means setUploadProgress is not called for the row.
struct Row
{
    std::shared_ptr<JurvanPublic> message;
    bool separator = false;
    QString name;                   // null: none
    std::optional<qreal> progress;  // of the picture's upload
};

// A conversation's table as the conversation screen fills it: cells by direction, heights from
// the class operations.
class ConversationRows : public pf::ViewController, private pf::TableViewDataSource, private pf::TableViewDelegate
{
public:
    explicit ConversationRows(QList<Row> rows) : m_rows(std::move(rows)) {}

    pf::TableView *table() const { return m_table; }
    PublicMessageCell *cellAt(int row) const
    {
        return static_cast<PublicMessageCell *>(m_table->cellForRowAtIndexPath(pf::IndexPath(0, row)));
    }

protected:
    void viewDidLoad() override
    {
        view()->setBackgroundColor(skinColor(SkinPalette::l));
        // 20 + 548 = 568, so the table reaches the bottom of the 320 × 568 screen and leaves 20
        // points free at the top.
        m_table = new pf::TableView(QRectF(0, 20, 320, 548), pf::TableView::Style::Plain, view());
        m_table->setBackgroundColor(Qt::transparent);
        m_table->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
        m_table->setDataSource(this);
        m_table->setDelegate(this);
    }

private:
    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return int(m_rows.size()); }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &indexPath) override
    {
        const Row &row = m_rows.at(indexPath.row());
        const int dir = int(*row.message->dir);
        // A cell is built for one direction, so the direction is part of the identifier: a row
        // with dir 1 asks for cell_1 and cannot be handed a cell laid out for the other side.
        const QString identifier = QStringLiteral("cell_%1").arg(dir);
        auto *cell = static_cast<PublicMessageCell *>(table->dequeueReusableCell(identifier));
        if (!cell)
            cell = new PublicMessageCell(dir, identifier);
        cell->setPublicMessage(row.message, row.separator, row.name);
        // Comes after setPublicMessage, since the progress is drawn over the picture that call
        // puts in place.
        if (row.progress)
            cell->setUploadProgress(*row.progress);
        return cell;
    }
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath) override
    {
        const Row &row = m_rows.at(indexPath.row());
        // Separator and name have to be passed as the cell gets them above; otherwise the table
        // would reserve a height that does not match the laid out row.
        return PublicMessageCell::heightForPublicMessage(*row.message, row.separator, !row.name.isNull());
    }

    QList<Row> m_rows;
    pf::TableView *m_table = nullptr;
};

// Supplies the steps of a screenshot test in the order they are used: rows from conversation() or
// built by hand, open() to put them in the window, shot() to draw it and pixelAt() to read colours
// from the result.
class PublicMessageCellScreenshotTest : public ChatCellTest
{
protected:
    // The sample conversation's first page from the server, oldest first, with its separators.
    QList<Row> conversation(const QString &taskId)
    {
        QJsonValue reply;
        bool answered = false;
        JurvanSDLibraryPublics::getPublicListWithTaskId(taskId, [&](const QJsonValue &value, const auto &) {
            reply = value;
            answered = true;
        });
        // The reply arrives through the callback, so nothing is read before this wait ends. If it
        // runs out, reply stays null, the loop below adds no message, and the caller's check of
        // the row count fails.
        EXPECT_TRUE(waitUntil([&] { return answered; }));
        // The reply lists the newest first; prepending turns the order round before
        // ConversationMessages works out the separators, which depend on the row before.
        JurvanSDLibraryPublics::PublicList messages;
        for (const QJsonValue &item : reply[QStringLiteral("messages")].toArray())
            messages.prepend(JurvanPublic::fromDictionary(item));
        ConversationMessages shown;
        shown.reset(messages);
        QList<Row> rows;
        for (qsizetype index = 0; index < shown.messages().size(); ++index)
            rows.append({shown.messages().at(index), shown.separatorShown(index), QString(), std::nullopt});
        return rows;
    }
    ConversationRows *open(QList<Row> rows)
    {
        auto *screen = new ConversationRows(std::move(rows));
        showRoot(screen);
        EXPECT_TRUE(uitest::waitForRest(&window()));
        return screen;
    }
    QImage shot(const QString &name)
    {
        writeShot(name);
        // Reads back the file just written, so the checks look at the saved picture itself. It has
        // two pixels a point: 320 × 568 becomes 640 × 1136.
        const QImage image(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots/%1.png").arg(name)));
        EXPECT_EQ(image.size(), QSize(640, 1136));
        return image;
    }
    QColor pixelAt(const QImage &image, pf::View *view, QPointF point)
    {
        // Window points times two give pixels: {3, 3} in a view at (35, 100) is (38, 103) in the
        // window and pixel (76, 206).
        const QPointF at = view->convertPointTo(point, nullptr) * 2;
        return image.pixelColor(at.toPoint());
    }
};

TEST_F(PublicMessageCellScreenshotTest, EveryKindOfMessage)
{
    signIn(QStringLiteral("aming"));
    QList<Row> rows = conversation(QStringLiteral("2003"));
    // Stops the test here, because the slice and first() below count on these rows; mid(3, 6)
    // keeps the indexes 3 to 8, which become rows 0 to 5.
    ASSERT_EQ(rows.size(), 10);
    // From the received sticker after the pause to the user's own sticker: sticker, picture,
    // voice, a text with a link, the notice.
    rows = rows.mid(3, 6);
    ASSERT_EQ(rows.first().message->publicId, QStringLiteral("9508"));
    ConversationRows *screen = open(rows);
    for (int row : {0, 5}) {
        pf::ImageView *stickerImage = screen->cellAt(row)->messageView()->postImage();
        // The stickers at both ends may get their frames after the row is shown; drawn earlier,
        // the picture could miss them.
        ASSERT_TRUE(waitUntil([stickerImage] { return stickerImage->animationImages().size() >= 2; }));
    }
    EXPECT_TRUE(uitest::waitForRest(&window()));
    const QImage image = shot(QStringLiteral("chat-cells-kinds"));

    EXPECT_TRUE(uitest::showsTexts<RLBEmojiLabel>(&window(), {QStringLiteral("好呀，官网在 https://yunxi.example.com/tea 看看安排"),
                                                              QStringLiteral("对方已通过你的好友请求，现在可以聊天了"),
                                                              QStringLiteral("2\"")}));
    // Received rows hang from the left, the user's own from the right edge at 260.
    PublicMessageCell *received = screen->cellAt(0);
    EXPECT_EQ(received->messageView()->frame().left(), 60);
    EXPECT_TRUE(rows.first().separator); // half an hour after the row before
    // The separator moves the row down by its 25 points: 10 + 25 = 35. The avatar ends at 15 + 35
    // = 50, which leaves 10 points to the bubble at 60.
    EXPECT_EQ(received->avatarHolder()->frame(), QRectF(15, 35, 35, 35));
    PublicMessageCell *picture = screen->cellAt(1);
    EXPECT_EQ(picture->messageView()->frame(), QRectF(260 - 115, 10, 115, 85));
    EXPECT_FALSE(picture->messageView()->postImage()->image().isNull());
    EXPECT_FALSE(picture->messageView()->loadingView());
    EXPECT_EQ(screen->cellAt(2)->audioView()->frame(), QRectF(60, 10, 100, 41));
    EXPECT_EQ(screen->cellAt(3)->messageView()->frame().right(), 260);
    EXPECT_EQ(screen->cellAt(4)->labelBack()->frame().left(), 35);
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(screen->cellAt(row)->frame().height(),
                  PublicMessageCell::heightForPublicMessage(*rows.at(row).message, rows.at(row).separator))
            << row;
    // The notice box in skin "c".
    EXPECT_EQ(pixelAt(image, screen->cellAt(4)->labelBack(), {3, 3}), skinColor(SkinPalette::c));
}

TEST_F(PublicMessageCellScreenshotTest, SendingStatesAndGroupNames)
{
    signIn(QStringLiteral("aming"));
    auto named = message(Received, Text, QStringLiteral("大桥今天通车了，晚上的灯也亮起来了"));
    named->avatar = QStringLiteral("portal.200.200.0.204");
    auto namedPicture = message(Received, Picture, QStringLiteral("portal.480.640.0.204"));
    namedPicture->avatar = QStringLiteral("portal.200.200.0.203");
    auto uploading = message(Sent, Picture, QStringLiteral("portal.640.480.0.205"));
    // performingStatus 1 is a message on its way, 2 one that failed; the retry mark is expected
    // for 2 and hidden for 1.
    uploading->performingStatus = 1;
    auto sending = message(Sent, Text, QStringLiteral("正在发送的消息"));
    sending->performingStatus = 1;
    auto failed = message(Sent, Text, QStringLiteral("没发出去，点感叹号重发"));
    failed->performingStatus = 2;
    auto failedVoice = voice(Sent, QStringLiteral("9305"), 42);
    failedVoice->performingStatus = 2;
    ConversationRows *screen = open({{named, true, QStringLiteral("南山骑行者"), std::nullopt},
                                     {namedPicture, false, QStringLiteral("老街茶客"), std::nullopt},
                                     {uploading, false, QString(), 0.5},
                                     {sending, false, QString(), std::nullopt},
                                     {failed, false, QString(), std::nullopt},
                                     {failedVoice, false, QString(), std::nullopt}});
    const QImage image = shot(QStringLiteral("chat-cells-states"));

    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("2024/06/01 09:00"), QStringLiteral("南山骑行者"),
                                               QStringLiteral("老街茶客"), QStringLiteral("50%"), QStringLiteral("5\"")}));
    PublicMessageCell *first = screen->cellAt(0);
    EXPECT_EQ(first->nameLabel()->frame().topLeft(), QPointF(60, 35));
    // Cut to a whole point, as the label's bottom may be fractional: a bottom at 52.4 puts the
    // bubble at 57.
    EXPECT_EQ(first->messageView()->frame().top(), int(first->nameLabel()->frame().bottom() + 5));
    EXPECT_EQ(first->frame().height(), PublicMessageCell::heightForPublicMessage(*named, true, true));

    pf::ImageView *uploadImage = screen->cellAt(2)->messageView()->postImage();
    const pf::View *cover = uploadImage->viewWithTag(ChatMessageView::UploadOverlayTag);
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->frame().height(), uploadImage->bounds().height() / 2);
    // {4, 4} lies in the upper half, which the cover hides at 0.5, so the pixel has to be dark.
    EXPECT_LT(qGray(pixelAt(image, uploadImage, {4, 4}).rgb()), 60);

    EXPECT_TRUE(screen->cellAt(3)->reUploadImageView()->isHidden());
    for (int row : {4, 5}) {
        pf::ImageView *mark = screen->cellAt(row)->reUploadImageView();
        ASSERT_FALSE(mark->isHidden()) << row;
        // Four points in from the left at half the mark's height of 23, where it has to be red
        // rather than the background.
        const QColor centre = pixelAt(image, mark, {4, 11.5});
        EXPECT_GT(centre.red(), 200) << row;
        EXPECT_LT(centre.green(), 100) << row;
    }
    // A voice bubble 100 points wide starts at 260 - 100 = 160; the mark sits 33 to its left, its
    // own 23 and a gap of 10.
    EXPECT_EQ(screen->cellAt(5)->reUploadImageView()->frame().topLeft(), QPointF(160 - 33, 15));
}

} // namespace
