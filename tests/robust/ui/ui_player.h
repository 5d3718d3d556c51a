// SPDX-License-Identifier: GPL-3.0-or-later
// A player that uses the real window's controls, as a mouse player would.

#pragma once

namespace pentazo {

class TForm1;

// Plays through the window's own controls, as a player with a mouse would:
// clicks Roll/Score, and at the scoring step picks the first open category.
// The boxes that come up are left to a ModalWatcher.

// Clicks on until the sheet has been filled and the game has ended.
void PlayWholeGame(TForm1& form);
// Clicks Roll/Score `clicks` times, picking a category where one is due.
void PlayClicks(TForm1& form, int clicks);

}  // namespace pentazo
