#pragma once

#include <QColor>

// The colours every screen shares.
inline const QColor ColorScreen{255, 239, 206};
inline const QColor ColorPanel{249, 209, 183};
inline const QColor ColorPale{255, 255, 225};
inline const QColor ColorAccent{0, 169, 251};
inline const QColor ColorWarm{231, 90, 94};
inline const QColor ColorTitle{128, 0, 0};
inline const QColor ColorLabelText{0, 0, 128};
inline const QColor ColorListText{0, 0, 128};
inline const QColor ColorHeading{0, 0, 128};
inline const QColor ColorHighlight{255, 0, 0};
inline const QColor ColorShadow{255, 255, 255};
inline const QColor ColorBlue{0, 0, 255};
inline const QColor ColorGradientEnd{0, 0, 128};

// The fixed colours of the screens' controls.
inline const QColor ColorSelected{0, 0, 128};       // fill of a selected list row
inline const QColor ColorYellow{255, 255, 0};       // notices, the year label's text
inline const QColor ColorCaption{255, 255, 128};    // map captions
inline const QColor ColorDisabledText{128, 128, 128};
inline const QColor ColorGreen{0, 128, 0};         // the statistics' bars and figures
