// Linked into every test program: after each test, the exceptions that left a
// handler or a start-up step during it must be the ones the test expected; the
// program fails at its end otherwise, naming each test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/unhandled_errors.h"
#include "win32/event.h"

namespace testsupport {

namespace {

class UnhandledErrorsCheck final : public ::testing::Environment, public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        before_ = win32::UnhandledErrors();
        expected_ = 0;
    }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        const long happened = win32::UnhandledErrors() - before_;
        if (happened == expected_) return;
        const std::string name = std::string(test.test_suite_name()) + "." + test.name();
        failures_.push_back(name + ": " + std::to_string(happened) + " unhandled errors, " +
                            std::to_string(expected_) + " expected");
        std::printf("[  ERRORS  ] %s\n", failures_.back().c_str());
    }
    void TearDown() override {
        for (const std::string& failure : failures_) ADD_FAILURE() << failure;
    }
    void Expect(long count) { expected_ = count; }

private:
    long before_ = 0;
    long expected_ = 0;
    std::vector<std::string> failures_;
};

UnhandledErrorsCheck* check = [] {
    auto* c = new UnhandledErrorsCheck;
    ::testing::AddGlobalTestEnvironment(c);  // owns it
    // The listener is added when the tests start: gtest_main's InitGoogleTest runs after this.
    return c;
}();

struct Listening {
    Listening() {
        // Appended lazily: the listener list exists from the unit test's first use.
        ::testing::UnitTest::GetInstance()->listeners().Append(new Forwarder);
    }
    struct Forwarder final : ::testing::EmptyTestEventListener {
        void OnTestStart(const ::testing::TestInfo& t) override { check->OnTestStart(t); }
        void OnTestEnd(const ::testing::TestInfo& t) override { check->OnTestEnd(t); }
    };
} listening;

}  // namespace

void ExpectUnhandledErrors(long count) { check->Expect(count); }

}  // namespace testsupport
