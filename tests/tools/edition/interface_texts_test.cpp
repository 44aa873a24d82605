/*
 * Exercises compileInterfaceTexts by writing UTF-8 source files of numbered interface lines into a
 * fresh fixture folder and compiling them into another. The tests then read the per-language
 * "textos" files back, byte by byte and through UiText. They check three things: Castilian fills
 * every line a language leaves out, a language with no source copies Castilian whole, and each
 * faulty source line is counted once as an error or a warning.
 */
#include "interface_texts.h"

#include "data/ui_text.h"
#include "support/fixture_folder.h"

#include <gtest/gtest.h>

namespace {

// Writes texts/NAME.txt as UTF-8 "N<TAB>text" lines.
void writeTexts(const FixtureFolder& sources, const char* name, const std::vector<std::pair<int, std::string>>& lines)
{
    // The leading '#' line must be accepted by the compiler, since the first test expects no
    // errors with it in place.
    QByteArray bytes = "# interface texts\n";
    for (const auto& [n, text] : lines)
        bytes += QByteArray::number(n) + '\t' + QByteArray::fromStdString(text) + '\n';
    sources.writeBytes(QStringLiteral("texts/%1.txt").arg(QLatin1String(name)), bytes);
}

std::vector<std::pair<int, std::string>> completeCastilian()
{
    std::vector<std::pair<int, std::string>> lines;
    for (int n = 1; n <= UiText::kEditionLines; ++n)
        lines.emplace_back(n, n == 1 ? "Texto 1" : "x");
    // Index 48 holds line number 49, because entry n sits at index n - 1; its non-ASCII text lets
    // the tests check the encoding of the output.
    lines[48].second = "¿Salir del programa?";
    return lines;
}


// Each test gets new source and output folders, and compile() returns a fresh Diagnostics for each
// run.
class InterfaceTexts : public ::testing::Test {
protected:
    Diagnostics compile()
    {
        Diagnostics diagnostics;
        OutputFolder out(output.path(), diagnostics);
        compileInterfaceTexts(sources.path(), out, diagnostics);
        return diagnostics;
    }

    FixtureFolder sources;
    FixtureFolder output;
};

} // namespace

TEST_F(InterfaceTexts, EveryLanguageGetsAllLinesWithCastilianFallback)
{
    writeTexts(sources, "cas", completeCastilian());
    writeTexts(sources, "galego", {{49, "Saír do programa?"}, {50, "  Sangrado"}});
    const Diagnostics diagnostics = compile();
    EXPECT_EQ(diagnostics.errors(), 0);

    const QByteArray galego = fileBytes(output.filePath("galego/textos"));
    const QList<QByteArray> lines = galego.split('\n');
    // Splitting a file that ends in '\n' leaves an empty last part, so kEditionLines lines give
    // kEditionLines + 1 parts.
    ASSERT_EQ(lines.size(), UiText::kEditionLines + 1); // each line ended by CR LF
    EXPECT_EQ(lines[0], "Texto 1\r");
    EXPECT_EQ(lines[48], "Sa\xEDr do programa?\r");
    EXPECT_EQ(lines[49], "  Sangrado\r");
    // Basque has no source file, so its output must equal the Castilian output byte for byte.
    EXPECT_EQ(fileBytes(output.filePath("euskera/textos")), fileBytes(output.filePath("cas/textos")));
    EXPECT_TRUE(fileBytes(output.filePath("cas/textos")).contains("\xBFSalir del programa?\r\n"));

    bool aborted = false;
    UiText ui;
    ASSERT_TRUE(ui.load(LoadContext(output.path(), aborted), "galego/textos"));
    EXPECT_EQ(ui[49], QString::fromUtf8("Saír do programa?"));
}

TEST_F(InterfaceTexts, SourceProblemsAreReported)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> catalan;
        int errors;
        int warnings;
    };
    // Every case rewrites both sources under the same names, so no file from the previous case
    // stays in effect.
    for (const Case& c : {
             // Exceeding a line's own maximum is only a warning, while exceeding the table width
             // (80 characters here) is an error.
             Case{"too long for its maximum", {{2, "Massa llarg"}}, 0, 1},
             Case{"too long for the table", {{1, std::string(80, 'x')}}, 1, 0},
             Case{"outside Windows-1252", {{3, "Ω"}}, 1, 0},
             Case{"given twice", {{3, "a"}, {3, "b"}}, 1, 0},
             Case{"out of order", {{5, "a"}, {4, "b"}}, 1, 0},
             Case{"no such line", {{UiText::kEditionLines + 1, "a"}}, 1, 0},
         }) {
        writeTexts(sources, "cas", completeCastilian());
        writeTexts(sources, "catVal", c.catalan);
        const Diagnostics diagnostics = compile();
        EXPECT_EQ(diagnostics.errors(), c.errors) << c.what;
        EXPECT_EQ(diagnostics.warnings(), c.warnings) << c.what;
    }
}

TEST_F(InterfaceTexts, CastilianMustBeComplete)
{
    auto lines = completeCastilian();
    lines.erase(lines.begin() + 100);
    writeTexts(sources, "cas", lines);
    EXPECT_EQ(compile().errors(), 1);
}
