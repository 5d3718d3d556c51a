// SPDX-License-Identifier: GPL-3.0-or-later
// Every control's place, size, font and colour, the selectors' captions, and the menu, against one table.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <memory>

#include "engine/category.h"
#include "headless/scripted_dice.h"
#include "ui/game/about_box.h"
#include "ui/game/history_window.h"
#include "ui/game/main_window.h"
#include "ui/game/picture_box.h"
#include "ui/game/rolling_dialog.h"

namespace pentazo {
namespace {

// Where a control sits in its parent; labels that size themselves to their
// text are held to their top-left corner, and to their height where the
// layout gives one. A caption, where given, is the text the player reads on
// the control.
struct Placement {
    // Looked up with findChild, which searches every descendant, so a control nested inside
    // another (an Image inside its Panel) is found by name alone; the rect is always relative to
    // the control's own parent.
    QString name;
    // For a label sized to its text, only the top-left corner and a nonzero height are checked;
    // the width is stored as 0 and never read.
    QRect rect;
    bool sizedToText = false;
    // An empty caption skips the caption check, so only the selectors carry one.
    QString caption = {};
};

QRect At(int x, int y, int w, int h) { return {x, y, w, h}; }
// The height defaults to 0, which means the label's own sizeHint height is expected;
// Label("Label1", 30, 18) checks the position (30, 18) and that both width and height match the
// size hint.
Placement Label(const char* name, int x, int y, int height = 0) { return {name, At(x, y, 0, height), true}; }

std::vector<Placement> MainWindowPlacements() {
    std::vector<Placement> table = {
        {"GroupBox1", At(7, 8, 340, 89)},
        {"GroupBox2", At(7, 104, 340, 66)},
        {"GroupBox3", At(7, 175, 340, 210)},
        {"GroupBox4", At(7, 391, 340, 55)},
        Label("Label1", 30, 18),
        {"Button1", At(220, 20, 75, 25)},
        Label("Label2", 30, 156),
        Label("Label3", 30, 179),
        Label("Label5", 157, 179),
        Label("Label4", 150, 16),
        {"StaticText14", At(71, 154, 49, 17)},
        {"StaticText15", At(71, 177, 49, 17)},
        {"StaticText16", At(250, 17, 49, 17)},
        {"StaticText17", At(250, 177, 49, 17)},
    };
    // The x of each die's 40x40 panel; each Image sits at (1, 1) inside its panel at 38x38,
    // leaving one pixel on every side.
    const int panelLeft[] = {23, 87, 149, 213, 277};
    // The x of each die's hold box, all on one row at y 63.
    const int holdLeft[] = {37, 101, 162, 227, 290};
    for (int n = 1; n <= 5; ++n) {
        // The names count from 1 and the arrays from 0, hence n - 1.
        table.push_back({QString("Panel%1").arg(n), At(panelLeft[n - 1], 16, 40, 40)});
        table.push_back({QString("Image%1").arg(n), At(1, 1, 38, 38)});
        table.push_back({QString("CheckBox%1").arg(n), At(holdLeft[n - 1], 63, 18, 18)});
    }
    // Six widths for the left column's rows 0 to 5 and seven for the right column's rows 0 to 6.
    const int leftWidth[] = {41, 41, 49, 41, 41, 41};
    const int rightWidth[] = {81, 81, 81, 89, 89, 81, 81};
    // Selectors 1 to 6 fill the left column and 7 to 13 the right, 23 pixels apart; for n = 9:
    // right, row 2, top 16 + 46 = 62, selector at (157, 62, 81, 17), score cell StaticText9 at
    // (250, 62, 49, 17).
    for (int n = 1; n <= 13; ++n) {
        const bool left = n <= 6;
        const int row = left ? n - 1 : n - 7;
        const int top = 16 + 23 * row;
        // The selector reads as the category the engine scores for it.
        const std::string_view caption = CategoryTable()[static_cast<std::size_t>(n - 1)].caption;
        // sizedToText is written out because the caption is the fourth member of the aggregate.
        table.push_back({QString("RadioButton%1").arg(n),
                         At(left ? 15 : 157, top, left ? leftWidth[row] : rightWidth[row], 17), false,
                         QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()))});
        // StaticText1 to 13 are the score cells beside the selectors; 14 to 17 are placed by the
        // fixed rows above.
        table.push_back({QString("StaticText%1").arg(n), At(left ? 71 : 250, top, 49, 17)});
    }
    return table;
}

// Checks each row in table order: find the control, compare its geometry, then its caption.
void ExpectPlacements(const QWidget& window, const std::vector<Placement>& table) {
    for (const Placement& p : table) {
        // Puts the control's name into every failure message.
        SCOPED_TRACE(p.name.toStdString());
        const auto* control = window.findChild<QWidget*>(p.name);
        // An ASSERT here returns only from this helper, so a missing control ends the remaining
        // rows while the calling test goes on.
        ASSERT_NE(control, nullptr);
        if (p.sizedToText) {
            EXPECT_EQ(control->pos(), p.rect.topLeft());
            // The width must equal the size hint, so a label given a fixed width fails even when
            // its position is right.
            EXPECT_EQ(control->width(), control->sizeHint().width());
            EXPECT_EQ(control->height(), p.rect.height() > 0 ? p.rect.height() : control->sizeHint().height());
        } else {
            // Full equality of position and size within the parent.
            EXPECT_EQ(control->geometry(), p.rect);
        }
        if (!p.caption.isEmpty()) {
            // A caption on something that is not a button fails rather than being skipped.
            const auto* button = qobject_cast<const QAbstractButton*>(control);
            ASSERT_NE(button, nullptr) << "a caption on a control that is no button";
            EXPECT_EQ(button->text().toStdString(), p.caption.toStdString());
        }
    }
}

// gtest builds a new fixture for each test, so every test starts from a freshly constructed window
// that owns its ScriptedDice.
class LayoutTest : public ::testing::Test {
protected:
    TForm1 form{std::make_unique<ScriptedDice>()};
};

TEST_F(LayoutTest, MainWindowControlsSitWhereTheLayoutPutsThem) {
    // Shown first so its layouts are activated before any geometry is read.
    form.show();
    EXPECT_EQ(form.windowTitle(), "Halvorn Pentazo");
    // The central widget's size excludes the menu bar.
    EXPECT_EQ(form.centralWidget()->size(), QSize(354, 451));
    // Equal minimum and maximum sizes are how a fixed size shows up.
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the window must not be resizable";
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    ExpectPlacements(form, MainWindowPlacements());
    // These parents are what make the Image and RadioButton13 rects in the table parent-relative.
    EXPECT_EQ(form.Image3->parentWidget(), form.Panel3);
    EXPECT_EQ(form.RadioButton13->parentWidget(), form.GroupBox3);
}

TEST_F(LayoutTest, SecondaryWindowsSitWhereTheLayoutPutsThem) {
    TForm2 about;
    EXPECT_EQ(about.size(), QSize(294, 151));
    ExpectPlacements(about, {{"Panel1", At(6, 9, 282, 101)},
                             {"ProgramIcon", At(16, 24, 49, 49)},
                             Label("ProductName", 88, 16, 13),
                             Label("Version", 88, 32, 13),
                             Label("Copyright", 88, 48, 13),
                             Label("Label1", 88, 64, 13),
                             {"OKButton", At(110, 116, 75, 25)}});
    TForm3 rolling;
    EXPECT_EQ(rolling.size(), QSize(226, 53));
    ExpectPlacements(rolling, {{"ProgressBar1", At(40, 16, 152, 17)}});

    // The history window belongs to the form and is reached through it; it is shown before its
    // grid is measured.
    TForm4& history = form.History();
    history.show();
    EXPECT_EQ(history.size(), QSize(486, 491));
    ExpectPlacements(history, {{"StringGrid1", At(0, 0, 486, 491)}});
}

// Fonts as the layout asks for them (family, pixel height, bold, underline,
// and the text colour where it is not the window's), and the face that
// actually draws them: Wine's Tahoma, its bitmap "MS Sans Serif" for regular
// text of that family, Tahoma thickened for bold. A face left unchecked (null)
// depends on the fonts of the machine.
enum class In { Main, About, History };

// pixels and family are what the font asks for; face and facePixels are what QFontInfo says was
// matched. A null colour or face skips that check, but facePixels is always compared.
struct ExpectedFont {
    In window;
    const char* name;
    const char* family;
    int pixels;
    bool bold;
    bool underline;
    const char* colour;
    const char* face;
    int facePixels;
};

// The bitmap "MS Sans Serif" comes in one size, the 8-point face: a 13-pixel
// cell with 11 pixels above the baseline, which is what height -11 asks for.
constexpr int kBitmapCell = 13;

// Four rows are bold (Button1, Label4, ProductName, StringGrid1), and only those are used by
// BoldTextsAreDrawnBold.
const ExpectedFont kFonts[] = {
    {In::Main, "Label1", "Verdana", 19, false, false, "#000000", nullptr, 19},
    {In::Main, "Button1", "Tahoma", 11, true, false, "#ff0000", "Tahoma", 11},
    {In::Main, "Label2", "MS Sans Serif", 11, false, true, nullptr, "MS Sans Serif", kBitmapCell},
    {In::Main, "Label3", "MS Sans Serif", 11, false, false, "#000000", "MS Sans Serif", kBitmapCell},
    {In::Main, "Label5", "MS Sans Serif", 11, false, false, "#ff0000", "MS Sans Serif", kBitmapCell},
    {In::Main, "Label4", "MS Sans Serif", 16, true, true, "#0000ff", "Tahoma", 16},
    {In::Main, "StaticText1", "MS Sans Serif", 11, false, false, "#000000", "MS Sans Serif", kBitmapCell},
    {In::Main, "StaticText16", "MS Sans Serif", 11, false, false, "#000000", "MS Sans Serif", kBitmapCell},
    {In::Main, "RadioButton1", "Tahoma", 11, false, false, "#ffffff", "Tahoma", 11},
    {In::Main, "RadioButton7", "Tahoma", 11, false, false, nullptr, "Tahoma", 11},
    {In::About, "ProductName", "MS Sans Serif", 11, true, false, "#000000", "Tahoma", 11},
    {In::About, "Version", "MS Sans Serif", 11, false, false, "#000000", "MS Sans Serif", kBitmapCell},
    {In::About, "Label1", "MS Sans Serif", 11, false, true, "#0000ff", "MS Sans Serif", kBitmapCell},
    {In::About, "OKButton", "Tahoma", 11, false, false, nullptr, "Tahoma", 11},
    {In::History, "StringGrid1", "Tahoma", 11, true, false, nullptr, "Tahoma", 11},
};

// How much ink a text leaves, drawn black on white in the given font.
double Ink(const QFont& font, const QString& text) {
    // A 4-pixel margin all round, with the baseline one pixel height below the top margin; for an
    // 11-pixel font the page is 30 rows and the baseline at y 15, leaving room for descenders.
    QImage page(QFontMetrics(font).horizontalAdvance(text) + 8, 2 * font.pixelSize() + 8, QImage::Format_Grayscale8);
    // Grayscale8 gives one byte per pixel, with white at 255.
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, font.pixelSize() + 4, text);
    // Ends painting before the pixels are read.
    painter.end();
    double ink = 0;
    for (int y = 0; y < page.height(); ++y) {
        const uchar* line = page.constScanLine(y);
        // Each pixel adds how far it is from white, so a fully black pixel adds 255.
        for (int x = 0; x < page.width(); ++x) ink += 255 - line[x];
    }
    // Scaled to black-pixel equivalents: two half-grey pixels count as about one.
    return ink / 255;
}

// Adds an About box to the main window's fixture, so each font row can be looked up in any of the
// three windows.
class FontTest : public LayoutTest {
protected:
    QWidget* Find(In window, const char* name) {
        switch (window) {
            case In::Main: return form.findChild<QWidget*>(name);
            case In::About: return about.findChild<QWidget*>(name);
            case In::History: return form.History().findChild<QWidget*>(name);
        }
        return nullptr;
    }

    // Parented to form, which as a base-class member is constructed before this and destroyed
    // after it.
    TForm2 about{&form};
};

TEST_F(FontTest, ControlsCarryTheirFontsAndColours) {
    form.show();
    for (const ExpectedFont& expected : kFonts) {
        SCOPED_TRACE(expected.name);
        QWidget* control = Find(expected.window, expected.name);
        ASSERT_NE(control, nullptr);
        // Polishing applies the style's font and palette before they are read.
        control->ensurePolished();
        const QFont font = control->font();
        EXPECT_EQ(font.family().toStdString(), expected.family);
        EXPECT_EQ(font.pixelSize(), expected.pixels);
        EXPECT_EQ(font.bold(), expected.bold);
        EXPECT_EQ(font.underline(), expected.underline);
        // QFontInfo reports the face actually matched, which can differ from the family requested.
        const QFontInfo face(font);
        if (expected.face) {
            EXPECT_EQ(face.family().toStdString(), expected.face);
        }
        EXPECT_EQ(face.pixelSize(), expected.facePixels);
        if (expected.colour) {
            // Compares the active text colour, as a hex name like #ff0000.
            EXPECT_EQ(control->palette().color(QPalette::Active, QPalette::WindowText).name().toStdString(),
                      expected.colour);
        }
    }
    EXPECT_EQ(QFontMetrics(form.StaticText1->font()).ascent(), 11) << "the bitmap face's character height";
    // RadioButton1 is drawn white on black, its text colour taken from the table above.
    EXPECT_EQ(form.RadioButton1->palette().color(QPalette::Window).name(), "#000000");
    // StaticText5 stands for a score cell: white, centred and sunken.
    EXPECT_EQ(form.StaticText5->palette().color(QPalette::Window).name(), "#ffffff");
    EXPECT_EQ(form.StaticText5->alignment(), Qt::AlignCenter);
    EXPECT_EQ(form.StaticText5->frameShadow(), QFrame::Sunken);
}

// A face can call itself bold and still draw regular letters (Wine's Tahoma
// Bold has regular-weight outlines): the bold texts must leave clearly more
// ink than the same texts in their face's regular weight.
TEST_F(FontTest, BoldTextsAreDrawnBold) {
    // Only the bold rows are measured.
    for (const ExpectedFont& expected : kFonts) {
        if (!expected.bold) continue;
        SCOPED_TRACE(expected.name);
        QWidget* control = Find(expected.window, expected.name);
        ASSERT_NE(control, nullptr);
        control->ensurePolished();
        const QFont bold = control->font();
        // The regular copy differs from the bold one only in weight.
        QFont regular = bold;
        regular.setBold(false);
        // The same face for both keeps the comparison about weight alone.
        EXPECT_EQ(QFontInfo(regular).family(), QFontInfo(bold).family());
        const QString sample = "Halvorn Pentazo Game Total Score";
        // The bold text must leave more than a quarter more ink; if regular gives 400, bold must
        // exceed 500.
        EXPECT_GT(Ink(bold, sample), 1.25 * Ink(regular, sample))
            << Ink(bold, sample) << " against " << Ink(regular, sample);
    }
}

TEST_F(LayoutTest, MenuHasItsItemsAndIconsButNoShortcuts) {
    // icon true means an icon must be set; false means it must be absent.
    struct Item {
        QAction* action;
        const char* caption;
        bool icon;
    };
    const Item items[] = {
        {form.New1, "New Game", false}, {form.History1, "History", true},          {form.Coach1, "Coach", false},
        {form.Exit1, "Exit", true},     {form.PentazoHelp1, "Pentazo Help", true}, {form.AboutPentazo1, "About", true}};
    for (const Item& item : items) {
        SCOPED_TRACE(item.caption);
        EXPECT_EQ(item.action->text(), item.caption);
        // Checks both that an icon is there and that one is not.
        EXPECT_EQ(item.action->icon().isNull(), !item.icon);
        EXPECT_TRUE(item.action->shortcut().isEmpty());
    }
    EXPECT_EQ(form.Game1->title(), "Game");
    EXPECT_EQ(form.Help1->title(), "Help");
    // Separators count as actions, so the six entries are four items and two separators, with
    // Coach at index 3.
    const auto gameItems = form.Game1->actions();
    ASSERT_EQ(gameItems.size(), 6);
    EXPECT_TRUE(gameItems[1]->isSeparator());
    EXPECT_EQ(gameItems[3], form.Coach1) << "right after History";
    EXPECT_TRUE(gameItems[4]->isSeparator());
}

TEST_F(LayoutTest, WindowStartsWithAnEmptySheetAndBlankDice) {
    for (int n = 1; n <= 5; ++n) {
        auto* hold = form.findChild<QCheckBox*>(QString("CheckBox%1").arg(n));
        EXPECT_FALSE(hold->isChecked());
        // The hold boxes are visible but disabled before the first roll.
        EXPECT_FALSE(hold->isEnabled());
        EXPECT_FALSE(hold->isHidden());
        // An empty Picture is a blank die.
        EXPECT_TRUE(form.findChild<PictureBox*>(QString("Image%1").arg(n))->Picture().isEmpty());
    }
    // All 17 texts, the 13 score cells and the four others, start empty.
    for (int n = 1; n <= 17; ++n)
        EXPECT_TRUE(form.findChild<QLabel*>(QString("StaticText%1").arg(n))->text().isEmpty());
    EXPECT_EQ(form.Label1->text(), "Roll #1 of 3");
    EXPECT_EQ(form.Button1->text(), "Roll");
    // Only TabFocus is checked: clicking may still focus the button, but Tab skips it.
    EXPECT_EQ(form.Button1->focusPolicy() & Qt::TabFocus, 0) << "the button is no tab stop";
}

}  // namespace
}  // namespace pentazo
