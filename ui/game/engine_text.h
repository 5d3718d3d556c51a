// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's texts as the window shows them: in the player's language, from the catalogues.

#pragma once

#include <QString>
#include <string_view>

namespace pentazo {

// The engine works in English and hands the window its texts as they are
// (engine/translatable.h); the window shows their translations, and keeps
// what the engine reads back (the cells' numbers) as the engine wrote it.
// Without a catalogue each text comes back as the engine gave it.

// A prompt of the turn or a caption of the Roll/Score button.
QString TurnText(std::string_view text);

// The text of a message box the engine asks for: a question, a notice, a
// category's zero prompt or the end of a game with its total.
QString MessageText(std::string_view text);

// A category's name on the sheet, category 1 to 13.
QString CategoryName(int category);

// The header of row 0 to 17 of the history grid.
QString HistoryRowName(int row);

}  // namespace pentazo
