// SPDX-License-Identifier: GPL-3.0-or-later
// Faults the program must survive: an exception escaping an event handler is
// reported and play goes on.

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "tests/robust/ui/modal_watcher.h"
#include "tests/robust/ui/quick_roll_form.h"
#include "tests/robust/ui/ui_player.h"
#include "ui/desktop/app_identity.h"
#include "ui/game/history_window.h"
#include "ui/game/main_window.h"

namespace pentazo {
namespace {

// Fair dice whose next draw runs a fault first.
class FaultyDice final : public DiceSource {
public:
    explicit FaultyDice(std::function<void()>& fault) : fault_(fault) {}
    std::array<std::int32_t, kDiceCount> Draw() override {
        if (fault_) std::exchange(fault_, nullptr)();
        return dice_.Draw();
    }

private:
    std::function<void()>& fault_;
    RandomDiceSource dice_{7};
};

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
};

struct Fault {
    const char* what;
    std::function<void()> raise;
    QString report;  // the text the report must show
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.what; }

class HandlerThrows : public ::testing::TestWithParam<Fault> {};

TEST_P(HandlerThrows, IsReportedAndPlayGoesOn) {
    std::function<void()> fault;
    QuickRollForm form(std::make_unique<FaultyDice>(fault));
    form.show();
    ModalWatcher watcher;
    std::vector<SeenBox> seen;
    watcher.onMessageBox = [&](QMessageBox& box) {
        seen.push_back({box.windowTitle(), box.text(), box.icon()});
        return box.button(QMessageBox::Yes) != nullptr ? BoxReply::Yes : BoxReply::Ok;
    };
    auto click = [&] {
        QTest::mouseClick(form.Button1, Qt::LeftButton, Qt::NoModifier, form.Button1->rect().center());
    };

    // The first roll of the second turn throws out of the click handler.
    PlayClicks(form, 4);
    ASSERT_EQ(form.Engine().State().RollStep, 1);
    seen.clear();
    fault = GetParam().raise;
    click();

    ASSERT_EQ(seen.size(), 1u) << "the standard report, once";
    EXPECT_EQ(seen[0].title, kAppTitle);
    EXPECT_EQ(seen[0].text, GetParam().report);
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Engine().State().RollStep, 1) << "the failed click did not advance";

    // The same click works now, and the game goes on to its end.
    click();
    EXPECT_EQ(form.Engine().State().RollStep, 2);
    EXPECT_EQ(form.Label1->text(), "Roll #2 of 3");
    PlayWholeGame(form);
    EXPECT_EQ(form.Engine().State().GameNumber, 2);
    EXPECT_EQ(form.History().Cell(1, 0), " 1");
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const SeenBox& b) { return b.icon == QMessageBox::Critical; }),
              1)
        << "no report after the one fault";
}

INSTANTIATE_TEST_SUITE_P(Faults, HandlerThrows,
                         ::testing::Values(Fault{"standard_exception",
                                                 [] { throw std::runtime_error("The dice fell off the table."); },
                                                 "The dice fell off the table."},
                                           // Anything else thrown is reported with an empty message.
                                           Fault{"thrown_number", [] { throw 42; }, ""}),
                         [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace pentazo
