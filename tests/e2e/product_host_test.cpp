// One web site for the whole product: the host that zel2's info window links
// to is the one the purge tool's closing line invites the user to visit.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/e2e/program_driver.h"
#include "tests/e2e/side_menu_keys.h"
#include "tests/purge/console_fixture.h"

namespace {

using e2e::ProgramCopy;
using e2e::RunningProgram;

std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

TEST(ProductHost, TheInfoWindowAndThePurgeToolNameTheSameSite) {
    ProgramCopy copy("Korvane Host");

    // The purge tool of the program folder, run to its final screen.
    zelram::testing::ScreenBuffer screen(0x07, /*inheritable=*/true);
    ASSERT_TRUE(screen.valid());
    const std::string zelram = copy.folder().File("Data\\zelram.exe");
    const zelram::testing::ProgramRun run =
        zelram::testing::RunOnScreen(screen, zelram, e2e::Quoted(zelram), copy.folder().path().c_str());
    ASSERT_TRUE(run.ended) << run.error;
    EXPECT_EQ(Trimmed(screen.Row(13)), "               Visita www.korvane.example per altri programmi gratuiti!");

    // zel2's "Info version" entry, the first of the last group of the side menu.
    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);
    ASSERT_TRUE(e2e::WaitUntil([&] { return program.Splash() == nullptr; }, 10000));
    const e2e::SideMenuKeys menu(program);
    ASSERT_NE(menu.window(), nullptr);
    menu.Choose(11);
    HWND info = nullptr;
    ASSERT_TRUE(e2e::WaitUntil([&] { return (info = RunningProgram::FindClassIn(program.window(), "KorvaneFrmInfo")); },
                               10000))
        << "no info window";
    EXPECT_NE(RunningProgram::FindIn(info, "Button", "www.korvane.example"), nullptr)
        << "the link reads " << RunningProgram::TextOf(RunningProgram::FindClassIn(info, "Button"));
    ASSERT_TRUE(program.Close());
}

}  // namespace
