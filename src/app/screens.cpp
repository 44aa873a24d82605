#include "app/screens.h"

#include "data/data_store.h"
#include "kit/question_dialog.h"
#include "menu/main_menu.h"
#include "questionnaires/advice_screen.h"
#include "questionnaires/eso_questionnaire.h"
#include "questionnaires/profession_screen.h"
#include "statistics/fp_statistics_screen.h"
#include "university/degree_screen.h"
#include "university/star_map_window.h"
#include "university/weightings_screen.h"
#include "vocational/basic_screen.h"
#include "vocational/certificates_screen.h"
#include "vocational/higher_screen.h"
#include "vocational/intermediate_screen.h"

#include <ranges>

namespace {

template <typename T>
std::function<T*()> makeWith(DataStore& store)
{
    return [&store] { return new T(store); };
}

} // namespace

Screens::Screens(DataStore& store)
    : form0(made, makeWith<Tform0>(store))
    , Form1(made, makeWith<TForm1>(store))
    , Form2(made, makeWith<TForm2>(store))
    , Form3(made, makeWith<TForm3>(store))
    , Form4(made, [&store] { return new TForm4(store.uiText); })
    , Form6(made, makeWith<TForm6>(store))
    , Form7(made, makeWith<TForm7>(store))
    , FIniPro(made, makeWith<TFIniPro>(store))
    , Certifica(made, makeWith<TCertifica>(store))
    , FormCon(made, makeWith<TFormCon>(store))
    , profe(made, makeWith<Tprofe>(store))
    , Form8(made, makeWith<TForm8>(store))
    , Estadisticas(made, makeWith<TEstadisticas>(store))
{
}

Screens::~Screens()
{
    for (QWidget* screen : made | std::views::reverse)
        delete screen;
}
