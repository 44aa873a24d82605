#pragma once

#include "vocational/fp_grade.h"

#include <QObject>
#include <QRect>
#include <vector>

class DataStore;
class OwnerDrawnList;
class QColor;
class QImage;
class QLabel;
class QPainter;
class QWidget;

// A row of the FP lists: an optional icon at the left, then the text, on the
// fill colour (invalid: the list's own).
void drawIconRow(const OwnerDrawnList* list, QPainter& painter, const QRect& rect, int index, const QImage& icon,
                 const QColor& fill);

// The titles path of the intermediate and higher grades: the nine groups of
// families, then a group's families under "Retroceder", then a family's
// titles under their label. The screen owns the controls and reacts to what
// a press on the group or family list did.
class FpFamilyLists : public QObject {
    Q_OBJECT
public:
    // `area`: where the group list stands (its full height, the groups'); the
    // families take `familyHeight` and the title list follows below them.
    FpFamilyLists(const DataStore& store, FpGrade grade, QWidget* parent, QRect area, int familyHeight);

    // Where the lists ask the pupil to choose a group or a family.
    void setHeading(QLabel* heading) { heading_ = heading; }
    // The nine groups; the title list and its label hidden.
    void showGroups();
    // Back to the families of the chosen group with the family's titles.
    void showFamilies();
    void hide();

    enum class Press { Nothing, Families, Groups, Titles };
    // A press on row `row` (0-based) of ListPreFam: a group lists its families
    // (row 0 "Retroceder"), "Retroceder" the groups, a family its titles.
    Press pressed(int row);
    bool groupLevel() const { return groupLevel_; }
    // The title behind a row of the title list (0: none).
    int titleAt(int row) const;

    // The controls, for the browser to name and show with its own.
    OwnerDrawnList* familyList() const { return ListPreFam; }
    OwnerDrawnList* titleList() const { return titleList_; }
    QLabel* titleLabel() const { return Labeltitulo; }

private:
    OwnerDrawnList* ListPreFam;
    OwnerDrawnList* titleList_;
    QLabel* Labeltitulo;

    const DataStore& store_;
    FpGrade grade_;
    QLabel* heading_ = nullptr;
    int groupHeight_;
    int familyHeight_;
    bool groupLevel_ = true;
    std::vector<int> families_; // behind the rows of the family list, from row 1
    std::vector<int> titles_;   // behind the rows of the title list
};
