#pragma once

#include <QChar>

namespace qb {

// White space in the narrow sense of regular expressions' \s: the space and the ASCII
// controls from tab to carriage return, none of the other Unicode separators.
constexpr bool isAsciiSpace(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

} // namespace qb
