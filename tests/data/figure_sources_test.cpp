#include "data/figure_sources.h"

#include "support/fixture_folder.h"
#include "support/recording_messages.h"

#include <gtest/gtest.h>

TEST(FigureSources, EachDomainIsOfficialOnlyWhenTheEditionSaysSo)
{
    FixtureFolder folder;
    folder.writeLines("ilustra", {"0", "1"});
    folder.writeLines("cas/ilustra", {"Cifras orientativas, no oficiales"});
    FigureSources sources;
    ASSERT_TRUE(sources.load(folder.context(), "ilustra", "cas/ilustra"));
    EXPECT_FALSE(sources.illustrative(FigureDomain::CutOffMarks));
    EXPECT_EQ(sources.noteFor(FigureDomain::CutOffMarks), QString()) << "official figures need no note";
    EXPECT_EQ(sources.noteFor(FigureDomain::FpCentres), "Cifras orientativas, no oficiales");
    EXPECT_TRUE(sources.illustrative(FigureDomain::CertificateHours)) << "a domain without a line is illustrative";
}

TEST(FigureSources, AMissingFileIsReportedAndTheStartEnds)
{
    RecordingMessages messages;
    FixtureFolder folder;
    folder.writeLines("ilustra", {"0"});
    FigureSources sources;
    EXPECT_FALSE(sources.load(folder.context(), "ilustra", "cas/ilustra"));
    EXPECT_TRUE(folder.aborted);
    EXPECT_EQ(messages.shown, QStringList{"Faltan ficheros (cas/ilustra). Vuelva a instalar el programa"});
    EXPECT_TRUE(sources.illustrative(FigureDomain::CutOffMarks));
}
