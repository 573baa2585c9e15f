#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

namespace qb {

// Small parsers for the text the kernel writes in /proc and /sys.

// The words of `line`, separated by spaces, tabs or line ends (no empty words).
std::vector<QByteArrayView> kernelFields(QByteArrayView line);

// A whole decimal number without sign; none for anything else (empty, a sign, a
// fraction, digits followed by other characters, a value beyond 64 bits).
std::optional<quint64> parseKernelNumber(QByteArrayView text);

// A field of mountinfo or swaps with its escapes undone: blanks, tabs, line feeds and
// backslashes in paths are written as a backslash and three octal digits ("\040").
QByteArray unescapeKernelOctal(QByteArrayView field);

// Calls `visit(line)` for each line of `text`, without its line end.
template <typename Visit> void forEachKernelLine(QByteArrayView text, Visit &&visit)
{
    while (!text.isEmpty()) {
        const qsizetype end = text.indexOf('\n');
        visit(end < 0 ? text : text.first(end));
        text = end < 0 ? QByteArrayView() : text.sliced(end + 1);
    }
}

} // namespace qb
