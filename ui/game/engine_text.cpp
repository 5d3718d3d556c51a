// SPDX-License-Identifier: GPL-3.0-or-later
// Translating the engine's texts: looked up in the groups the engine marks them in, blanks filled in again.

#include "ui/game/engine_text.h"

#include <QCoreApplication>
#include <string>

#include "engine/category.h"
#include "engine/game_engine.h"
#include "engine/history_record.h"

namespace pentazo {
namespace {

// The groups (contexts) the engine marks its texts in.
constexpr const char* kTurnGroup = "Turn";
constexpr const char* kMessageGroup = "Message";
constexpr const char* kCategoryGroup = "Category";
constexpr const char* kZeroPromptGroup = "ZeroPrompt";
constexpr const char* kHistoryGroup = "History";

QString Translated(const char* group, std::string_view text) {
    const std::string source(text);
    return QCoreApplication::translate(group, source.c_str());
}

}  // namespace

QString TurnText(std::string_view text) { return Translated(kTurnGroup, text); }

QString MessageText(std::string_view text) {
    // The two texts with a blank are matched by their fixed parts.
    for (const CategoryRule& rule : CategoryTable()) {
        if (text == ZeroPromptText(rule)) {
            return Translated(kZeroPromptGroup, kZeroPrompt).arg(Translated(kZeroPromptGroup, rule.plural));
        }
    }
    if (const auto total = BlankIn(GameEngine::kGameOverMessage, text)) {
        return Translated(kMessageGroup, GameEngine::kGameOverMessage).arg(QString::fromStdString(*total));
    }
    return Translated(kMessageGroup, text);
}

QString CategoryName(int category) {
    return Translated(kCategoryGroup, CategoryTable().at(static_cast<std::size_t>(category - 1)).caption);
}

QString HistoryRowName(int row) {
    return Translated(kHistoryGroup, kHistoryRows.at(static_cast<std::size_t>(row)).header);
}

}  // namespace pentazo
