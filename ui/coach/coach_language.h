// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's words in the program's language: the advisor's marked texts
// from the catalogues installed, its numbers written as the language writes them.

#pragma once

namespace pentazo {

// Has the advisor make its words (advisor/text_language.h) in the program's
// language from now on: each marked text through the catalogues installed
// in the application, as the windows' own texts are, and each number with
// the decimal separator of the language spoken (ui/desktop/translations.h),
// "." in English. A language installed later is followed at once.
void SpeakTheProgramsLanguage();

}  // namespace pentazo
