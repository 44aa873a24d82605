#pragma once

#include <QStringList>

class QWidget;

// Every text the widget draws when it paints itself, in drawing order: what
// the pupil reads, after any eliding or cutting the widget does.
QStringList drawnTexts(QWidget& widget);
