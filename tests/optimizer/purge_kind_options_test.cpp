// The automatic purge kind as the saved options make it: a Settings.inf in a
// program folder, the whole start, the grace period over, then one tick whose
// loads meet the rule. What counts is the purge that really starts: the fast
// purge's buffers claimed, or the purge tool started with its command line.
#include <string>
#include <vector>

#include "tests/optimizer/controller_fixture.h"
#include "tests/optimizer/raise_event.h"
#include "tests/support/temp_folder.h"

namespace optimizer::testing {
namespace {

constexpr const char* kFast =
    "14:03:07      Fast-Defrag       Automatic      72%     3%\n"
    "claimed 80000000 characters\nclaimed 80000000 characters\nclaimed 64000000 characters\n";
constexpr const char* kNormal =
    "14:03:07     Norm.-Defrag      Automatic      72%     3%\n"
    "started <folder>\\Data\\zelram.exe as \"<folder>\\Data\\zelram.exe\" hidden\n";

struct KindCase {
    const char* name;
    const char* kindLines;  // the purge-kind keys of the file
    const char* effect;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class PurgeKindFromTheFile : public ControllerTest, public ::testing::WithParamInterface<KindCase> {
protected:
    testsupport::TempFolder folder{"KorvanePurgeKind"};
    void SetUp() override {
        ControllerTest::SetUp();
        programFolder = folder.path();
    }
    // The folder's path written as <folder>, so that the rows hold literals.
    std::string Literal(std::string text) {
        for (size_t at; (at = text.find(folder.path())) != std::string::npos;)
            text.replace(at, folder.path().size(), "<folder>");
        return text;
    }
    // The log lines written, then every buffer claimed and every program started, in order.
    std::string Effect() {
        std::string effect;
        for (const std::string& line : Log()) effect += line + "\n";
        for (std::size_t characters : purgeMemory.claims)
            effect += "claimed " + std::to_string(characters) + " characters\n";
        for (const auto& s : launcher.started)
            effect += "started " + Literal(s.path) + " as " + Literal(s.commandLine) +
                      (s.show == SW_HIDE ? " hidden\n" : " shown\n");
        return effect;
    }
};

TEST_P(PurgeKindFromTheFile, StartsThePurgeTheOptionsChose) {
    const KindCase& c = GetParam();
    folder.Write("Settings.inf", std::string("[settings]\r\nscheck2=1\r\n") + c.kindLines);
    memory.SetLoad(72);  // of 1000 MB: the fast purge's three buffers
    SetCpu(3);
    Start();
    window->Named<optimizer::ListBox>("ListMonitor").Clear();  // the line of automatic purging switched on
    Raise(*window, "TimerStart_Timer");     // the grace period is over
    Tick();
    EXPECT_EQ(Effect(), c.effect);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PurgeKindFromTheFile,
    ::testing::Values(KindCase{"FastChosen", "soption6=True\r\nsoption7=False\r\n", kFast},
                      KindCase{"NormalChosen", "soption6=False\r\nsoption7=True\r\n", kNormal},
                      KindCase{"BothTrueTheLaterWins", "soption6=True\r\nsoption7=True\r\n", kNormal},
                      KindCase{"NeitherSelected", "soption6=False\r\nsoption7=False\r\n", kNormal},
                      KindCase{"NoKindKeysKeepTheFormsFast", "", kFast},
                      KindCase{"OnlyFastCleared", "soption6=False\r\n", kNormal},
                      KindCase{"OnlyNormalSelected", "soption7=True\r\n", kNormal},
                      KindCase{"OnlyNormalCleared", "soption7=False\r\n", kFast},
                      KindCase{"NumbersAsTruth", "soption6=0\r\nsoption7=1\r\n", kNormal},
                      KindCase{"UnreadableValuesChangeNothing", "soption6=maybe\r\nsoption7=\r\n", kFast}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace optimizer::testing
