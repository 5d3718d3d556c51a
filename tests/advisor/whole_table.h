// SPDX-License-Identifier: GPL-3.0-or-later
// The whole optimal-play table as the build made it, read once for every test of a process that needs it.

#pragma once

#include <memory>

#include "advisor/value_table.h"
#include "advisor/value_table_file.h"

namespace pentazo {

// The table file the build wrote beside the programs (PENTAZO_VALUE_TABLE_FILE),
// read on first use; shipped_table_test checks it against a fresh solve.
inline std::shared_ptr<const ValueTable> WholeTable() {
    static const auto table = std::make_shared<const ValueTable>(ReadTableFile(PENTAZO_VALUE_TABLE_FILE));
    return table;
}

}  // namespace pentazo
