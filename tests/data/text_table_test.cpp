#include "data/text_table.h"

#include <gtest/gtest.h>

TEST(FillRule, PadsAndCutsToTheWidth)
{
    struct Case {
        std::string line;
        int width;
        std::string expected;
    };
    const std::string twelve = "Informática.";
    for (const Case& c : {
             Case{"abcdefghijkl", 60, "abcdefghijkl" + std::string(48, ' ')},
             Case{"", 60, std::string(59, ' ')},
             Case{std::string(70, 'x'), 90, std::string(70, 'x') + std::string(20, ' ')},
             Case{std::string(95, 'y'), 90, std::string(90, 'y')},
             Case{"a", 90, "a" + std::string(80, ' ')},
             Case{"", 90, std::string(80, ' ')},
             Case{"abc", 1, "a"},
         })
        EXPECT_EQ(text::fill(c.line, c.width), c.expected) << c.line << " / " << c.width;
}

TEST(TextTable, CutsToItsSlotSizeAndIgnoresSlotsOutside)
{
    TextTable table(5, 3);
    table.set(1, "abcdefgh");
    table.set(3, "outside");
    table.set(-1, "outside");
    EXPECT_EQ(table[1], "abcde");
    EXPECT_EQ(table[3], "");
    EXPECT_EQ(table[-1], "");
}

TEST(ParseInteger, AcceptsDecimalNumbersWithBlanksOnly)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    for (const Case& c : {Case{"12", true, 12}, Case{" 5", true, 5}, Case{"5 ", true, 5}, Case{"-3", true, -3},
                          Case{"+7", true, 7}, Case{"ab", false, 0}, Case{"1a", false, 0}, Case{"  ", false, 0},
                          Case{"", false, 0}, Case{"99999999999", false, 0}, Case{"+-2", false, 0}}) {
        int value = 0;
        EXPECT_EQ(text::parseInteger(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(Columns, TakesWhatTheLineHas)
{
    EXPECT_EQ(text::columns("abcdef", 3, 2), "cd");
    EXPECT_EQ(text::columns("abcdef", 5, 10), "ef");
    EXPECT_EQ(text::columns("ab", 5, 2), "");
    EXPECT_EQ(text::from("abcdef", 4), "def");
    EXPECT_EQ(text::from("abc", 9), "");
    EXPECT_EQ(text::trimRight("  a b  "), "  a b");
    EXPECT_TRUE(text::isBlank("   "));
}

TEST(ShortenedName, CutsAtAWordWithAnEllipsisNeverInsideOne)
{
    struct Case {
        std::string name;
        int width;
        std::string expected;
    };
    const std::string e(1, text::kEllipsis);
    for (const Case& c : {
             Case{"Grado en Derecho", 16, "Grado en Derecho"},                 // fits exactly
             Case{"Grado en Derecho      ", 16, "Grado en Derecho"},           // only blanks are left out
             Case{"Grado en Derecho      ", 18, "Grado en Derecho  "},         // as the plain cut leaves them
             Case{"Grado en Historia del Arte  ", 20, "Grado en Historia" + e}, // blanks after it do not count
             Case{"Grado en Historia del Arte", 20, "Grado en Historia" + e},  // "de" would read as a word
             Case{"Grado en Historia y Arte", 18, "Grado en Historia" + e},    // the cut falls on a blank
             Case{"Grado en Estudios Ingleses, Lengua", 28, "Grado en Estudios Ingleses" + e},
             Case{"Grado en Conservaci\xF3n-Restauraci\xF3n", 30, "Grado en Conservaci\xF3n" + e},
             Case{"Grado en Derecho/Administraci\xF3n", 24, "Grado en Derecho" + e},
             Case{"Grado en Ing. Inform. de Gesti\xF3n", 22, "Grado en Ing. Inform." + e},
             Case{"Grado en Tecnolog\xED" "a de Alimentos", 22, "Grado en Tecnolog\xED" "a" + e}, // Windows-1252 bytes
             Case{"Otorrinolaringolog\xED" "a", 8, "Otorrin" + e},               // one long word: the only inner cut
             Case{"Grado", 1, e},
             Case{"Grado", 0, ""},
             Case{"", 5, ""},
         }) {
        const std::string shown = text::shortened(c.name, c.width);
        EXPECT_EQ(shown, c.expected) << c.name << " / " << c.width;
        EXPECT_LE(shown.size(), size_t(std::max(c.width, 0))) << c.name;
    }
}
