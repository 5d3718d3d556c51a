// SPDX-License-Identifier: GPL-3.0-or-later
// The whole optimal-play table, built once for every test of a process that needs it.

#pragma once

#include <memory>

#include "advisor/value_table.h"

namespace pentazo {

// Built on first use (seconds; more under the sanitizers) and kept until the process ends.
inline std::shared_ptr<const ValueTable> WholeTable() {
    static const auto table = std::make_shared<const ValueTable>();
    return table;
}

}  // namespace pentazo
