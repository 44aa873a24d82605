#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>
#include <stdexcept>

// A screen's control found by its objectName, as the pupil's input reaches it.
// A missing control, one of another type or a name given to two controls
// throws, which fails the test that asked for it.
template <typename T = QWidget>
T& control(const QWidget& screen, const char* name)
{
    const QList<T*> found = screen.findChildren<T*>(QLatin1String(name));
    if (found.size() != 1)
        throw std::runtime_error(QByteArray(found.isEmpty() ? "no control named " : "two controls named ")
                                     .append(name)
                                     .append(" of the type asked for")
                                     .toStdString());
    return *found.front();
}
