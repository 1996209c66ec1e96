// The soak run of the program: a short one passes its own judgement, writes the report's
// rows, and the same seed gives the same run.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/app/ProgramRun.h"

namespace cb::testing {
namespace {

// The report's rows without resident memory, which the machine decides.
std::vector<std::string> rowsWithoutMemory(const std::string& report) {
    std::vector<std::string> rows;
    std::istringstream lines(report);
    std::string line;
    while (std::getline(lines, line)) {
        // Only these two kinds carry a memory cell; the header row passes through unchanged and is
        // compared too.
        if (line.starts_with("enter,") || line.starts_with("sample,")) {
            std::vector<std::string> fields;
            std::istringstream cells(line);
            std::string cell;
            while (std::getline(cells, cell, ',')) fields.push_back(cell);
            // Index 4 is rssKiB in the header order kind,frame,launch,scene,rssKiB. A row must
            // have at least five cells, or this writes past the end.
            fields[4] = "";
            line.clear();
            // Every cell gets a comma after it, so "sample,1200,1,Gate,5000,30" becomes
            // "sample,1200,1,Gate,,30,". Both reports are rebuilt alike, so the extra comma
            // cancels out.
            for (const std::string& f : fields) line += f + ",";
        }
        if (!line.starts_with("#")) rows.push_back(line);
    }
    return rows;
}

TEST(SoakRun, AShortSoakPassesAndTheSameSeedGivesTheSameRun) {
    TestFolder folder;
    const std::string arguments = "--soak report.csv --soak-sample 100 --frames 1200 --seed 7 --prefs prefs.json";
    const ProgramResult first = runProgram(folder.path(), arguments);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // Read before the second run, which writes to the same report.csv.
    const std::string report = readText(folder.path() / "report.csv");
    EXPECT_TRUE(report.starts_with("kind,frame,launch,scene,rssKiB,objects,")) << report;
    EXPECT_NE(report.find("\nenter,1,1,Gate,"), std::string::npos) << report;
    // 1200 is both the frame count and a multiple of the sampling step of 100, so this row shows
    // sampling lasted to the end.
    EXPECT_NE(report.find("\nsample,1200,"), std::string::npos) << report;
    EXPECT_NE(report.find("\n# worst orphans 0\n"), std::string::npos) << report;
    EXPECT_TRUE(report.ends_with("# PASS\n")) << report;

    // Both runs name the same preference file; left in place, it could give the second a different
    // start.
    std::filesystem::remove(folder.path() / "prefs.json");
    ASSERT_EQ(runProgram(folder.path(), arguments).exitCode, 0);
    EXPECT_EQ(rowsWithoutMemory(readText(folder.path() / "report.csv")), rowsWithoutMemory(report));
}

TEST(SoakRun, TakesNoInputScript) {
    TestFolder folder;
    const ProgramResult result = runProgram(folder.path(), "--soak report.csv --input script.txt");
    EXPECT_EQ(result.exitCode, 2);
    // The message may come on either stream, but must name the refused option.
    EXPECT_NE((result.out + result.err).find("--input"), std::string::npos) << result.out << result.err;
}

} // namespace
} // namespace cb::testing
