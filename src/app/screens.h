#pragma once

#include "app/screen_slot.h"

#include <vector>

class DataStore;
class QWidget;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm6;
class TForm7;
class TCertifica;
class TFIniPro;
class TFormCon;
class Tprofe;
class TForm8;
class TEstadisticas;
class Tform0;

// The one instance of each screen, each made when the program first needs it
// (the main window at start-up, the others when a door or an exit opens them)
// and wired as it is made (screen_wiring.cpp). The screens made are deleted
// with it, the last made first.
struct Screens {
    explicit Screens(DataStore& store);
    ~Screens();
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    // The screens made so far, in the order they were made.
    std::vector<QWidget*> made;

    ScreenSlot<Tform0> form0;
    ScreenSlot<TForm1> Form1;
    ScreenSlot<TForm2> Form2;
    ScreenSlot<TForm3> Form3;
    ScreenSlot<TForm4> Form4;
    ScreenSlot<TForm6> Form6;
    ScreenSlot<TForm7> Form7;
    ScreenSlot<TFIniPro> FIniPro;
    ScreenSlot<TCertifica> Certifica;
    ScreenSlot<TFormCon> FormCon;
    ScreenSlot<Tprofe> profe;
    ScreenSlot<TForm8> Form8;
    ScreenSlot<TEstadisticas> Estadisticas;
};
