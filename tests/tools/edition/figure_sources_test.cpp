#include "figure_sources.h"

#include "diagnostics.h"
#include "output_folder.h"
#include "support/fixture_folder.h"

#include <gtest/gtest.h>

namespace {


class FigureSourcesCompile : public ::testing::Test {
protected:
    Diagnostics compile(const QByteArray& source)
    {
        sources.writeBytes(QStringLiteral("figures.txt"), source);
        Diagnostics diagnostics;
        OutputFolder out(output.path(), diagnostics);
        compileFigureSources(sources.path(), out, diagnostics);
        return diagnostics;
    }

    FixtureFolder sources;
    FixtureFolder output;
};

const QByteArray kDomains = "domain\tcut-off-marks\tofficial\n"
                            "domain\tfp-centres\tillustrative\n"
                            "domain\tfp-statistics\tillustrative\n"
                            "domain\tdegree-statistics\tillustrative\n"
                            "domain\tcertificate-hours\tillustrative\n";
const QByteArray kNotes = "note\tcas\tNota\nlater\tcas\tPosterior\n";

} // namespace

TEST_F(FigureSourcesCompile, FlagsInTheProgramsOrderAndNotesPerLanguage)
{
    const Diagnostics diagnostics = compile(kDomains + "note\tcas\tCifras orientativas, no oficiales\n"
                                                       "note\tgalego\tCifras orientativas, non oficiais\n"
                                                       "later\tcas\tOferta de un curso posterior a 2016/17\n"
                                                       "later\tgalego\tOferta dun curso posterior a 2016/17\n");
    EXPECT_EQ(diagnostics.errors(), 0);
    EXPECT_EQ(fileBytes(output.filePath("ilustra")), "0\r\n1\r\n1\r\n1\r\n1\r\n");
    EXPECT_EQ(fileBytes(output.filePath("galego/ilustra")),
              "Cifras orientativas, non oficiais\r\nOferta dun curso posterior a 2016/17\r\n");
    EXPECT_EQ(fileBytes(output.filePath("euskera/ilustra")),
              "Cifras orientativas, no oficiales\r\nOferta de un curso posterior a 2016/17\r\n")
        << "a language without its notes falls back to Castilian";
}

TEST_F(FigureSourcesCompile, EveryDomainNeedsAKnownStatus)
{
    struct Case {
        QByteArray source;
        int errors;
    };
    const Case cases[] = {
        {"domain\tcut-off-marks\tofficial\n" + kNotes, 4},                        // four domains left out
        {kDomains + "domain\tcut-off-marks\tofficial\n" + kNotes, 1},               // given twice
        {kDomains + "domain\tprices\tofficial\n" + kNotes, 1},                      // unknown domain
        {"domain\tcut-off-marks\tmaybe\n" + kDomains.mid(30) + kNotes, 2},          // bad status, so none
        {kDomains, 1},                                                                // no Castilian notes
        {kDomains + "note\tcas\tNota\n", 1},                                         // no later-course note
        {kDomains + "later\tcas\tPosterior\nnote\tcas\t" + QByteArray(46, 'x') + "\n", 1}, // note too long
    };
    for (const Case& c : cases)
        EXPECT_EQ(compile(c.source).errors(), c.errors) << c.source.toStdString();
    compile(cases[3].source);
    EXPECT_EQ(fileBytes(output.filePath("ilustra")).left(3), "1\r\n") << "a domain with no status counts as illustrative";
}
