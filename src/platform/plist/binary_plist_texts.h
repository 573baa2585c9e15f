#pragma once

#include <QByteArrayView>

namespace qb {

// Whether a text object (a string or a dictionary key) of the binary property list
// `bytes` holds a NUL character. The property-list library aborts the process when it
// is asked for such a text, so a list holding one is refused before it is read.
// Objects the list's offset table does not reach, or that run past its end, are not
// looked at: the library refuses those lists itself.
bool binaryPlistTextHoldsNul(QByteArrayView bytes);

} // namespace qb
