/*
 * Turns a text of comparisons, joined by && or || and grouped by parentheses, into a tree of
 * IndexPredicate nodes. The reading methods call each other downwards and share one position that
 * only moves forward. A failure at any depth is handed up as none, so the caller gets a tree for
 * the whole text or nothing.
 */
#include "platform/index/index_predicate.h"

namespace qb {

namespace {

// A recursive-descent reader over the text. Each method leaves the position after
// what it read, or reports failure by returning none.
class PredicateReader {
public:
    explicit PredicateReader(QStringView text) : m_text(text) { }

    std::optional<IndexPredicate> readAll()
    {
        std::optional<IndexPredicate> result = readExpression();
        skipSpaces();
        // Text left over after a complete expression, such as a surplus closing parenthesis,
        // refuses the whole predicate.
        if (!result || m_position != m_text.size())
            return std::nullopt;
        return result;
    }

private:
    // A sequence of operands joined by one operator throughout.
    std::optional<IndexPredicate> readExpression()
    {
        std::optional<IndexPredicate> first = readOperand();
        if (!first)
            return std::nullopt;
        std::optional<IndexPredicate::Node> joiner;
        IndexPredicate group;
        group.operands.push_back(std::move(*first));
        for (;;) {
            skipSpaces();
            std::optional<IndexPredicate::Node> node;
            if (take(u"&&"))
                node = IndexPredicate::Node::allOf;
            else if (take(u"||"))
                node = IndexPredicate::Node::anyOf;
            else
                break;
            // Mixed operators get no precedence: A && B || C is refused, while (A && B) || C
            // becomes an anyOf of a group and C.
            if (joiner && *joiner != *node)
                return std::nullopt;
            joiner = node;
            std::optional<IndexPredicate> next = readOperand();
            if (!next)
                return std::nullopt;
            group.operands.push_back(std::move(*next));
        }
        // A lone operand is returned as it is, so extra parentheses add no node to the tree.
        if (!joiner)
            return std::move(group.operands.front());
        group.node = *joiner;
        return group;
    }

    std::optional<IndexPredicate> readOperand()
    {
        skipSpaces();
        if (take(u"(")) {
            std::optional<IndexPredicate> inner = readExpression();
            skipSpaces();
            if (!inner || !take(u")"))
                return std::nullopt;
            return inner;
        }
        return readComparison();
    }

    std::optional<IndexPredicate> readComparison()
    {
        IndexPredicate comparison;
        // The order matters: kMDItemContentType is the beginning of kMDItemContentTypeTree, so
        // tested first it would match and leave "Tree" where == is expected.
        if (take(u"kMDItemFSName"))
            comparison.attribute = IndexPredicate::Attribute::fileName;
        else if (take(u"kMDItemTextContent"))
            comparison.attribute = IndexPredicate::Attribute::textContent;
        else if (take(u"kMDItemContentTypeTree"))
            comparison.attribute = IndexPredicate::Attribute::contentTypeTree;
        else if (take(u"kMDItemContentType"))
            comparison.attribute = IndexPredicate::Attribute::contentType;
        else
            return std::nullopt;
        skipSpaces();
        if (!take(u"=="))
            return std::nullopt;
        skipSpaces();
        std::optional<QString> value = readQuoted();
        if (!value)
            return std::nullopt;
        comparison.value = std::move(*value);
        // Modifiers must follow the closing quote directly: "ab"cd ignores case and diacritics,
        // but in "ab" c the c is left over and readAll refuses the text.
        while (m_position < m_text.size() && m_text[m_position].isLetter()) {
            const QChar modifier = m_text[m_position++];
            if (modifier == u'c')
                comparison.ignoreCase = true;
            else if (modifier == u'd')
                comparison.ignoreDiacritics = true;
            else if (modifier == u'w')
                comparison.wordBased = true;
            else
                return std::nullopt;
        }
        return comparison;
    }

    // A double-quoted value; a backslash takes the next character as it is.
    std::optional<QString> readQuoted()
    {
        if (!take(u"\""))
            return std::nullopt;
        QString value;
        while (m_position < m_text.size()) {
            const QChar c = m_text[m_position++];
            if (c == u'"')
                return value;
            // So "a\"b" gives a"b, and a backslash that ends the text is a failure.
            if (c == u'\\') {
                if (m_position == m_text.size())
                    return std::nullopt;
                value.append(m_text[m_position++]);
            } else {
                value.append(c);
            }
        }
        // The text ended before a closing quote.
        return std::nullopt;
    }

    void skipSpaces()
    {
        while (m_position < m_text.size() && m_text[m_position].isSpace())
            ++m_position;
    }

    // Moves the position only on a match, which lets callers try one word after another from the
    // same place.
    bool take(QStringView word)
    {
        if (!m_text.mid(m_position).startsWith(word))
            return false;
        m_position += word.size();
        return true;
    }

    // A view, so the text must outlive the reader; quoted values are copied into strings of their
    // own.
    QStringView m_text;
    qsizetype m_position = 0;
};

} // namespace

std::optional<IndexPredicate> IndexPredicate::parse(QStringView text)
{
    return PredicateReader(text).readAll();
}

} // namespace qb
