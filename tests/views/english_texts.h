#pragma once

// What a user reads in a window, and the Portuguese source texts a translated interface
// must no longer show. The sources come from the English translation file, where every
// text of the program is a source.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace qb::test {

// Source text → English, for the sources whose English differs from them.
inline QHash<QString, QString> portugueseTexts(const QString &englishFile)
{
    QFile file(englishFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << englishFile.toStdString();
    QXmlStreamReader xml(&file);
    QHash<QString, QString> texts;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            const QString english = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (english != source)
                texts.insert(source, english);
        }
    }
    return texts;
}

inline void appendActionTexts(const QList<QAction *> &actions, QStringList &texts)
{
    for (const QAction *action : actions) {
        texts.append(action->text());
        texts.append(action->toolTip());
        if (action->menu())
            appendActionTexts(action->menu()->actions(), texts);
    }
}

// The texts a user reads in `window`: labels (rich text as plain), buttons, fields'
// placeholders, picker entries, tabs, menus and their items, the headers and cells of
// lists and tables, tooltips, accessible names and the title.
inline QStringList shownTexts(const QWidget &window)
{
    QStringList texts{window.windowTitle()};
    QList<const QWidget *> widgets{&window};
    for (const QWidget *child : window.findChildren<QWidget *>())
        widgets.append(child);
    for (const QWidget *widget : widgets) {
        texts.append(widget->toolTip());
        texts.append(widget->accessibleName());
        appendActionTexts(widget->actions(), texts);
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            QTextDocument document;
            if (label->textFormat() == Qt::MarkdownText)
                document.setMarkdown(label->text());
            else
                document.setHtml(label->text());
            texts.append(label->textFormat() == Qt::PlainText ? label->text() : document.toPlainText());
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            texts.append(button->text());
        } else if (const auto *field = qobject_cast<const QLineEdit *>(widget)) {
            texts.append(field->placeholderText());
        } else if (const auto *picker = qobject_cast<const QComboBox *>(widget)) {
            for (int i = 0; i < picker->count(); ++i)
                texts.append(picker->itemText(i));
        } else if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts.append(tabs->tabText(i));
        } else if (const auto *bar = qobject_cast<const QTabBar *>(widget)) {
            for (int i = 0; i < bar->count(); ++i)
                texts.append(bar->tabText(i));
        } else if (const auto *view = qobject_cast<const QAbstractItemView *>(widget)) {
            const QAbstractItemModel *model = view->model();
            if (!model)
                continue;
            for (int column = 0; column < model->columnCount(); ++column)
                texts.append(model->headerData(column, Qt::Horizontal).toString());
            for (int row = 0; row < std::min(model->rowCount(), 50); ++row) {
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QModelIndex index = model->index(row, column);
                    texts.append(index.data().toString());
                    texts.append(index.data(Qt::ToolTipRole).toString());
                }
            }
        }
    }
    texts.removeAll(QString());
    return texts;
}

// Each shown text of `window` that is still a Portuguese source text.
inline QStringList portugueseLeft(const QWidget &window, const QHash<QString, QString> &portuguese)
{
    QStringList left;
    for (const QString &text : shownTexts(window)) {
        if (portuguese.contains(text) && !left.contains(text))
            left.append(text);
    }
    return left;
}

} // namespace qb::test
