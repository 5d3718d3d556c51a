// SPDX-License-Identifier: GPL-3.0-or-later
// Standard streams without newline translation, so that a tool reads and writes
// the same bytes on Windows as elsewhere.

#pragma once

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

namespace pentazo {

// On Windows the C runtime writes "\n" as CRLF and stops reading at Ctrl-Z on
// streams in text mode. Transcripts are LF everywhere; scripts may be either,
// since the script reader takes a CR before LF as blank.
inline void UseBinaryStdio() {
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}

}  // namespace pentazo
