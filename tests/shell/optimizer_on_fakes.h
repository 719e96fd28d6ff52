#pragma once
// What the main window tests build the main window over: the optimizer window
// with everything it carries, on the fake machine, and a web-page opener that
// records. The option files and the packs' files lie in the folder given;
// Windows is of the NT family; the processor's load follows the queue given.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "shell/open_browser.h"
#include "tests/optimizer/controller_fixture.h"

namespace shell::testing {

class RecordingOpener final : public UrlOpener {
public:
    std::vector<std::string> opened;
    INT_PTR Open(const std::string& address) override {
        opened.push_back(address);
        return 42;
    }
};

inline std::unique_ptr<app::Optimizer> OptimizerOnFakes(
    optimizer::testing::FakeMachine& machine, std::function<std::string()> folder,
    std::shared_ptr<std::deque<int>> cpuLoads = std::make_shared<std::deque<int>>(std::deque<int>{10})) {
    using optimizer::testing::FakeSampler;
    tweaks::TweakSeams t;
    t.launcher = &machine.launcher;
    t.messages = &machine.messages;
    t.programFolder = folder;
    app::StartupSeams s;
    s.raisePriorities = [] {};
    s.makeSampler = [cpuLoads](bool) {
        return std::make_unique<FakeSampler>(std::make_shared<FakeSampler::Log>(), cpuLoads);
    };
    return std::make_unique<app::Optimizer>(machine.Seams(std::move(folder)), t, s);
}

}  // namespace shell::testing
