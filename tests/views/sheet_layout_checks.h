#pragma once

#include <QDialog>
#include <QLayout>
#include <QPushButton>

#include <gtest/gtest.h>

// A shown sheet's action button ends its button row at the sheet's right margin: the
// row holds it once, after "Cancelar", with no room kept for it twice.
inline void expectActionEndsTheRow(QDialog &sheet, const QPushButton &action)
{
    ASSERT_TRUE(sheet.isVisible());
    sheet.layout()->activate();
    const int actionRight = action.mapTo(&sheet, QPoint(action.width(), 0)).x();
    const int contentRight = sheet.width() - sheet.layout()->contentsMargins().right();
    EXPECT_NEAR(actionRight, contentRight, 1) << action.text().toStdString();
}
