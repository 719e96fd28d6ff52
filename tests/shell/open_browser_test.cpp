// OpenBrowser: which addresses get "http://" in front, what reaches the
// shell's "open" verb, and which of the shell's answers count as success.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/open_browser.h"

namespace shell {
namespace {

class RecordingOpener final : public UrlOpener {
public:
    explicit RecordingOpener(INT_PTR result = 42) : result_(result) {}
    INT_PTR Open(const std::string& address) override {
        addresses.push_back(address);
        return result_;
    }
    std::vector<std::string> addresses;

private:
    INT_PTR result_;
};

TEST(OpenBrowserTest, PutsTheSchemeInFrontUnlessTheAddressBeginsWithHttpInAnyCase) {
    const struct {
        const char* given;
        const char* opened;
    } cases[] = {
        {"http://x", "http://x"},
        {"HTTP://x", "HTTP://x"},
        {"hTtPs://x", "hTtPs://x"},
        {"httpfoo", "httpfoo"},  // "http" and anything after it
        {"Http", "Http"},
        {"www.korvane.example/korvane/index_en.htm", "http://www.korvane.example/korvane/index_en.htm"},
        {"www.korvane.example", "http://www.korvane.example"},
        {"ftp://x", "http://ftp://x"},
        {"htt", "http://htt"},  // shorter than "http"
        {" http://x", "http:// http://x"},  // "http" counts at the first character only
        {"", "http://"},
    };
    for (const auto& c : cases) {
        RecordingOpener opener;
        OpenBrowser(c.given, opener);
        EXPECT_EQ(opener.addresses, std::vector<std::string>{c.opened}) << "given \"" << c.given << "\"";
    }
}

TEST(OpenBrowserTest, SucceedsOnlyWhenTheShellAnswersAbove32) {
    const struct {
        INT_PTR shell;
        bool opened;
    } cases[] = {{33, true}, {42, true}, {32, false}, {31, false}, {2, false}, {0, false}};
    for (const auto& c : cases) {
        RecordingOpener opener(c.shell);
        EXPECT_EQ(OpenBrowser("www.korvane.example", opener), c.opened) << "shell result " << c.shell;
        EXPECT_EQ(opener.addresses.size(), 1u);
    }
}

}  // namespace
}  // namespace shell
