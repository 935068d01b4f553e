/*
 * Runs the command-line parser in-process and checks its status, the options it fills and the text
 * on each stream. Every case goes through one helper, which hands the parser two temporary files
 * in place of standard output and error and reads them back into an outcome. A table covers
 * accepted, informational and refused command lines, and a last test ties the version output to
 * the build information.
 */
#include "Game/BuildInfo.h"
#include "Game/CommandLine.h"
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// What a command line did: the status (or "run"), the options it left and
// what it printed on each stream.
struct Outcome {
    int iStatus;
    vyoAppOptions options;
    std::string out, err;
};

// Takes over the file: it reads from the start to the end and closes it, which also deletes a
// temporary file, so f must not be used afterwards.
std::string ReadBack(FILE* f)
{
    std::rewind(f);
    std::string text;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    std::fclose(f);
    return text;
}

// The parser expects the program's name as its first argument, so it is put in front here; args is
// a copy, and the caller's list stays as it was.
Outcome Parse(std::vector<const char*> args)
{
    args.insert(args.begin(), "kinhollow2");
    FILE* out = std::tmpfile();
    FILE* err = std::tmpfile();
    // Value-initialised, so an option the parser leaves alone does not hold a random number.
    Outcome o{};
    o.iStatus = ParseCommandLine((int)args.size(), args.data(), o.options, out, err);
    o.out = ReadBack(out);
    o.err = ReadBack(err);
    return o;
}

bool Has(const std::string& text, const char* szPart) { return text.find(szPart) != std::string::npos; }

} // namespace

// Arguments are taken left to right, and options read before a stop are kept: "--frames 5 --bogus"
// ends with status 2 but iMaxFrames 5. Help and version end with status 0. A value must be all
// digits, from 1 to 999999999; a leading space, a sign or a trailing letter is refused, as is a
// number too long for 64 bits.
TEST(CommandLineTest, RunsOnlyOnWellFormedOptionsAndRefusesTheRestWithUsage)
{
    struct Case {
        std::vector<const char*> args;
        int iStatus;          // CommandLine_c_iRun: the game runs
        i32 iFrames, iTap;    // the options when it runs
        const char* szOut;    // on standard output ("" nothing)
        const char* szErr;    // on standard error ("" nothing)
    };
    const Case cases[] = {
        {{}, CommandLine_c_iRun, 0, 0, "", ""},
        {{"--frames", "5"}, CommandLine_c_iRun, 5, 0, "", ""},
        {{"--tap", "60", "--frames", "70"}, CommandLine_c_iRun, 70, 60, "", ""},
        {{"--frames", "999999999"}, CommandLine_c_iRun, 999999999, 0, "", ""},
        {{"--help"}, 0, 0, 0, "Usage: kinhollow2", ""},
        {{"--frames", "5", "--help"}, 0, 5, 0, "--tap N", ""},
        {{"--version"}, 0, 0, 0, "Kinhollow 2 ", ""},
        {{"--fullscreen"}, 2, 0, 0, "", "unknown option --fullscreen"},
        {{"-h"}, 2, 0, 0, "", "unknown option -h"},
        {{"5"}, 2, 0, 0, "", "unknown option 5"},
        {{"--frames"}, 2, 0, 0, "", "missing value for --frames"},
        {{"--frames", "abc"}, 2, 0, 0, "", "bad value for --frames: abc"},
        {{"--frames", "5x"}, 2, 0, 0, "", "bad value for --frames: 5x"},
        {{"--frames", "0"}, 2, 0, 0, "", "bad value for --frames: 0"},
        {{"--frames", "-3"}, 2, 0, 0, "", "bad value for --frames: -3"},
        {{"--frames", " 7"}, 2, 0, 0, "", "bad value for --frames:  7"},
        {{"--tap", "1000000000"}, 2, 0, 0, "", "bad value for --tap: 1000000000"},
        {{"--tap", "99999999999999999999"}, 2, 0, 0, "", "bad value for --tap"},
        {{"--frames", "5", "--bogus"}, 2, 5, 0, "", "unknown option --bogus"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const char* a : c.args)
            line += std::string(a) + " ";
        SCOPED_TRACE("kinhollow2 " + line);
        const Outcome o = Parse(c.args);
        EXPECT_EQ(o.iStatus, c.iStatus);
        EXPECT_EQ(o.options.iMaxFrames, c.iFrames);
        EXPECT_EQ(o.options.iTapAfterFrames, c.iTap);
        // Searching for an empty part succeeds in any text, so a stream that must stay silent is
        // compared as a whole instead.
        if (c.szOut[0])
            EXPECT_TRUE(Has(o.out, c.szOut)) << o.out;
        else
            EXPECT_EQ(o.out, "");
        if (c.szErr[0]) {
            EXPECT_TRUE(Has(o.err, c.szErr)) << o.err;
            // A refusal says how the program is called.
            EXPECT_TRUE(Has(o.err, "Usage: kinhollow2 [--frames N] [--tap N]")) << o.err;
        } else {
            EXPECT_EQ(o.err, "");
        }
    }
}

TEST(CommandLineTest, VersionNamesTheBuildsVersionAndCommit)
{
    const Outcome o = Parse({"--version"});
    EXPECT_EQ(o.out, std::string(BuildProgramLine()) + "\n");
    EXPECT_TRUE(Has(o.out, BuildVersion()));
    EXPECT_TRUE(Has(o.out, BuildCommit()));
    // An empty commit would pass the search above unnoticed, so it is ruled out separately.
    EXPECT_NE(std::string(BuildCommit()), "");
}
