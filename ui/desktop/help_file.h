// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the help page where the program's data files are found: the installation's data folder first, the
// working folder last.

#pragma once

#include <QString>

namespace pentazo {

// The full path of the help page `name`, or an empty string when it is
// nowhere to be found. The bare name is looked up in the places every data
// file of the program is (packaging/data_places.h): the data folder of the
// program's installation (`<prefix>/share/halvorn-pentazo/` for a program in
// `<prefix>/games` or `<prefix>/bin`), then beside the program itself, and
// only then in the working folder. Every call looks afresh. With a
// `language` ("de"), each place is asked first for the page in that
// language (LocalHelpName), then for the English one.
QString FindHelpFile(const QString& name, const QString& programFolder, const QString& language = {});

// The name of the help page `name` in `language`: "Pentazo.html" in "de" is
// "Pentazo_de.html". An empty language gives the English page's name.
QString LocalHelpName(const QString& name, const QString& language);

}  // namespace pentazo
