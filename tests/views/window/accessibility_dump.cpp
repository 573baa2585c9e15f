/*
 * Writes a widget's accessibility tree as text by walking it depth first. Each step adds its
 * node's line to one list shared by the whole walk and then goes into the children, so a parent
 * always stands above them. Role and states become words on the way, and the list is joined into
 * one string only at the end.
 */
#include "accessibility_dump.h"

#include <QAccessible>
#include <QMetaEnum>
#include <QStringList>
#include <QWidget>

namespace qb::test {

namespace {

QString roleName(QAccessible::Role role)
{
    const char *key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
    // A role without a key in the enum gives a null key and is written in hex: 1024 becomes
    // "0x400".
    return key ? QString::fromLatin1(key) : QStringLiteral("0x%1").arg(int(role), 0, 16);
}

QString statesText(const QAccessible::State &state)
{
    QStringList states;
    // The states are single bits, to which no reference can be bound, so each is copied as a bool.
    const std::pair<bool, const char *> flags[] = {{bool(state.focused), "focused"}, {bool(state.selected), "selected"},
        {bool(state.checked), "checked"}, {bool(state.disabled), "disabled"}, {bool(state.expanded), "expanded"},
        {bool(state.collapsed), "collapsed"}, {bool(state.readOnly), "read-only"}, {bool(state.focusable), "focusable"},
        {bool(state.modal), "modal"}};
    for (const auto &[set, name] : flags) {
        if (set)
            states.append(QLatin1String(name));
    }
    return states.join(u',');
}

// One line of text however the name or description breaks.
QString oneLine(QString text)
{
    return text.replace(u'\n', QLatin1String(" / ")).trimmed();
}

void dump(QAccessibleInterface *node, int depth, int childrenShown, QStringList &lines)
{
    // A node left out takes its whole subtree with it; the depth limit ends a walk through a tree
    // that leads back to itself.
    if (!node || !node->isValid() || node->state().invisible || depth > 30)
        return;
    QString line = QString(depth * 2, u' ') + roleName(node->role());
    const QString name = oneLine(node->text(QAccessible::Name));
    if (!name.isEmpty())
        line += QStringLiteral(" \"%1\"").arg(name);
    const QString description = oneLine(node->text(QAccessible::Description));
    if (!description.isEmpty())
        line += QStringLiteral(" — %1").arg(description);
    if (const QString states = statesText(node->state()); !states.isEmpty())
        line += QStringLiteral(" [%1]").arg(states);
    lines.append(line);
    const int count = node->childCount();
    for (int i = 0; i < count && i < childrenShown; ++i)
        dump(node->child(i), depth + 1, childrenShown, lines);
    // Counts direct children, hidden ones too: 20 with 6 shown gives "… 14 more".
    if (count > childrenShown)
        lines.append(QString((depth + 1) * 2, u' ') + QStringLiteral("… %1 more").arg(count - childrenShown));
}

} // namespace

QString accessibilityDump(QWidget &root, int childrenShown)
{
    QStringList lines;
    dump(QAccessible::queryAccessibleInterface(&root), 0, childrenShown, lines);
    return lines.join(u'\n');
}

} // namespace qb::test
