#pragma once

#include <QArrayDataPointer>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <initializer_list>

namespace qb {

// Makes many short texts that live about as long as each other (the addresses and
// names of a large folder's entries) side by side in a few blocks of 16 KiB, rather
// than in one heap block each, whose header and allocator overhead would cost more
// than the text itself. Every text it hands out is an ordinary QByteArray or QString
// that shares its block: a block is freed when the last text in it goes, and writing
// to a text copies it first, as for any shared text. A text kept long after the others
// keeps only its own block. One thread at a time; the texts themselves go anywhere.
class TextArena final {
public:
    TextArena() = default;
    ~TextArena();
    TextArena(const TextArena &) = delete;
    TextArena &operator=(const TextArena &) = delete;

    // The parts one after the other, as one byte string (ending in a zero byte, as
    // every QByteArray's data does).
    QByteArray bytes(std::initializer_list<QByteArrayView> parts);
    // `utf8` as text, exactly as QString::fromUtf8 reads it.
    QString text(QByteArrayView utf8);

private:
    // The block texts of one element type are copied into.
    template <typename T> class Block {
    public:
        ~Block() { release(); }
        // Room for `count` elements and the zero after them.
        T *reserve(qsizetype count);
        // The `count` elements written at reserve()'s address, as a text that shares
        // the block.
        QArrayDataPointer<T> take(qsizetype count);

    private:
        void release();

        QTypedArrayData<T> *m_header = nullptr; // one reference is the arena's own
        T *m_next = nullptr;
        qsizetype m_left = 0;
    };

    Block<char> m_bytes;
    Block<char16_t> m_texts;
};

} // namespace qb
