#include "dialog_steps.h"

#include "kit/question_dialog.h"
#include "support/controls.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

ScriptedDialogs::Step answer(bool yes)
{
    return [yes](QDialog& d) {
        auto& dialog = static_cast<TForm4&>(d);
        QTest::mouseClick(yes ? &control<QPushButton>(dialog, "ShadowSi") : &control<QPushButton>(dialog, "ShadowNo"), Qt::LeftButton);
    };
}

ScriptedDialogs::Step typeName(const QString& name)
{
    return [name](QDialog& d) {
        auto& dialog = static_cast<TForm4&>(d);
        EXPECT_TRUE(control<QLineEdit>(dialog, "EditNombre").isVisible());
        control<QLineEdit>(dialog, "EditNombre").setText(name);
        QTest::mouseClick(&control<QPushButton>(dialog, "ShadowSi"), Qt::LeftButton);
    };
}
