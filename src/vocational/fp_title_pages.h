#pragma once

#include "vocational/fp_grade.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class DataStore;
class FpWhereView;
class OwnerDrawnList;

// How the rows of a title's page show in the content list.
namespace fp_pages {

enum class Page { Plain, Modules };

struct RowLook {
    bool heading = false; // on the panel colour
    bool bullet = false;
    bool dashCut = false; // the bullet stands for the row's first two characters
    friend bool operator==(const RowLook&, const RowLook&) = default;
};

// The module heading of a modules page: its first row opening with "-" from
// the grade's moduleHeadingFrom on (-1: none).
int moduleHeadingRow(const FpGrade& grade, const QStringList& rows);
// How a row shows: on the modules page its heading rows on the panel colour
// and a bullet on every row after the module heading that does not continue
// the one before; on every page the grade's dash bullets.
RowLook rowLook(const FpGrade& grade, Page page, int moduleHeading, int row, const QString& text);

} // namespace fp_pages

// The title pages of the intermediate and higher grades: the content list
// under the where view's headings, where a title's pages roll in and its
// printout is previewed, and the printout with the choice of communities
// when it is too long for all of them.
class FpTitlePages : public QObject {
    Q_OBJECT
public:
    // The content list takes turns with the where view's centre grid: it
    // stands in the grid's place, under it.
    FpTitlePages(DataStore& store, FpGrade grade, FpWhereView& where);

    // A title opened: the content list empty and shown, the sub-heading
    // cleared and the title's name blinking as the heading.
    void open(int title);
    // A page under the UiText line `headingLine` (0: none), rolled in.
    void show(int headingLine, const std::vector<std::string>& rows, fp_pages::Page page);
    // Previews the title's printout over every community and prints it; when
    // it is too long for that, asks which communities instead (false) and the
    // where view reports the choice (communitiesChosen).
    bool printTitle(int title);
    // Previews and prints the printout over the chosen communities.
    void printTitle(int title, const std::vector<int>& communities);

    // The content list, for the browser to show and hide with its own controls.
    OwnerDrawnList* contentList() const { return listSelFP; }

private:
    void preview(const fp_catalogue::TitlePrint& print);

    OwnerDrawnList* listSelFP;

    DataStore& store_;
    FpGrade grade_;
    FpWhereView& where_;
    fp_pages::Page page_ = fp_pages::Page::Plain;
    int moduleHeading_ = -1;
};
