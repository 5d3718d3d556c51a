// SPDX-License-Identifier: GPL-3.0-or-later
// pentazo-make-table: works out the value table once, when the program is
// built, and writes the file the coach and pentazo-advisor read.

#include <exception>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "advisor/value_table.h"
#include "advisor/value_table_file.h"

int main(int argc, char** argv) {
    using namespace pentazo;
    if (argc != 2) {
        std::cerr << "usage: pentazo-make-table FILE\n";
        return 2;
    }
    const std::filesystem::path file = argv[1];
    // Written aside and renamed, so that a build stopped half way leaves no
    // half-written table that a later build would take for done.
    std::filesystem::path partial = file;
    partial += ".partial";
    try {
        const ValueTable table;
        WriteTableFile(table, partial);
        // Read back: what is shipped is what the coach will read.
        if (ReadTableFile(partial).Slots().size() != table.Slots().size()) throw TableFileError("read back differs");
        std::filesystem::rename(partial, file);
    } catch (const std::exception& error) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        std::cerr << "pentazo-make-table: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
