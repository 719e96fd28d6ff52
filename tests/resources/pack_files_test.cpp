// The shipped registry files as the registry editor will read them: their
// form, and whether each pack's Restore really reaches every value its Apply set.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/resources/pack_files.h"
#include "tests/support/reg_file.h"

namespace {

using packfiles::Pack;
using regfile::Identity;

// Every name the optimizer may hand to the registry editor, written out here
// rather than taken from the pack tables, so a misspelt table entry shows too.
const char* const kAllFiles[] = {
    "sysboost_XP128MB.reg", "sysboost_XP256MB.reg", "sysboost_XP384MB.reg", "sysboost_XP512MB.reg",
    "sysboost_XPundo.reg",  "sysboost_9xAll.reg",   "sysboost_9xAllundo.reg", "ZELMedium.reg",
    "ZELFast.reg",          "ZELSuper.reg",         "ZELTurbo.reg",           "weboost2kXp.reg",
    "weboost2kXpundo.reg",  "weboost9X.reg",        "weboost9Xundo.reg",      "lanboost2k.reg",
    "lanboost2kundo.reg",   "lanboost9x.reg",       "lanboost9xundo.reg",
};

std::string TestName(const testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    for (char& c : name)
        if (c == '.') c = '_';
    return name;
}

class PackFileForm : public testing::TestWithParam<const char*> {};

TEST_P(PackFileForm, IsPlainRegedit4WithCrLfLinesAndOnlyCommentedValues) {
    std::string bytes;
    ASSERT_TRUE(packfiles::ReadBytes(GetParam(), &bytes)) << packfiles::PathOf(GetParam()) << " is missing";

    // No byte order mark, the header, then a blank line.
    EXPECT_EQ(bytes.substr(0, 12), "REGEDIT4\r\n\r\n");
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << "the last line must end with CR LF too";
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
        } else if (c == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
        } else {
            ASSERT_TRUE(c >= 0x20 && c < 0x7F) << "byte " << i << " is 0x" << std::hex << int{c} << ", not ASCII text";
        }
    }

    const regfile::File file = regfile::Parse(bytes);
    EXPECT_THAT(file.problems, testing::IsEmpty());
    EXPECT_THAT(file.values, testing::Not(testing::IsEmpty()));
    std::set<std::string> seen;
    for (const auto& value : file.values) {
        EXPECT_TRUE(value.commented) << "line " << value.line << " (" << value.name << ") has no comment above it";
        EXPECT_TRUE(seen.insert(Identity(value)).second) << "line " << value.line << " sets " << value.name << " again";
    }
}

INSTANTIATE_TEST_SUITE_P(AllNineteen, PackFileForm, testing::ValuesIn(kAllFiles), TestName);

std::vector<Pack> AllPacks() {
    std::vector<Pack> packs = packfiles::Packs2kXp();
    const auto& nine = packfiles::Packs9x();
    packs.insert(packs.end(), nine.begin(), nine.end());
    return packs;
}

std::string PackName(const testing::TestParamInfo<Pack>& info) { return info.param.label; }

class PackRestore : public testing::TestWithParam<Pack> {};

TEST_P(PackRestore, ReachesEveryValueAnApplySetsAndNothingElse) {
    const Pack& pack = GetParam();
    const regfile::File restore = packfiles::Load(pack.restore);
    ASSERT_THAT(restore.problems, testing::IsEmpty());
    std::set<std::string> restored;
    for (const auto& value : restore.values) restored.insert(Identity(value));

    std::set<std::string> applied;
    for (const auto& name : pack.applies) {
        const regfile::File apply = packfiles::Load(name);
        ASSERT_THAT(apply.problems, testing::IsEmpty());
        for (const auto& value : apply.values) {
            applied.insert(Identity(value));
            EXPECT_TRUE(restored.count(Identity(value)))
                << name << " sets " << value.key << "\\" << value.name << ", which " << pack.restore
                << " leaves as it is";
        }
    }
    // A restore that also changes values no apply touched would change the
    // machine beyond what the user applied.
    for (const auto& value : restore.values)
        EXPECT_TRUE(applied.count(Identity(value)))
            << pack.restore << " changes " << value.key << "\\" << value.name << ", which no apply file sets";
}

// A restore that writes back what the apply wrote (a copied file, a value
// left at the tweak) would leave the pack in force after Restore.
TEST_P(PackRestore, PutsBackSomethingDifferentFromEveryApply) {
    const Pack& pack = GetParam();
    const auto restore = packfiles::Load(pack.restore).values;
    for (const auto& name : pack.applies) {
        if (name == pack.restore) continue;
        const regfile::File apply = packfiles::Load(name);
        ASSERT_THAT(apply.problems, testing::IsEmpty());
        bool differs = false;
        for (const auto& value : apply.values)
            for (const auto& back : restore)
                if (Identity(back) == Identity(value) && regfile::DataText(back) != regfile::DataText(value))
                    differs = true;
        EXPECT_TRUE(differs) << pack.restore << " puts back exactly what " << name << " sets";
    }
}

INSTANTIATE_TEST_SUITE_P(AllPacks, PackRestore, testing::ValuesIn(AllPacks()), PackName);

// Packs of one family can be applied together; if two touched the same value,
// restoring one would silently take back part of the other.
TEST(PackFamilies, NoTwoPacksOfOneFamilyTouchTheSameValue) {
    for (const auto* family : {&packfiles::Packs2kXp(), &packfiles::Packs9x()}) {
        std::map<std::string, std::string> owner;  // identity -> file that first touched it
        for (const Pack& pack : *family) {
            std::vector<std::string> files = pack.applies;
            files.push_back(pack.restore);
            std::set<std::string> own;
            for (const auto& name : files)
                for (const auto& value : packfiles::Load(name).values) own.insert(Identity(value));
            for (const auto& id : own) {
                auto [it, fresh] = owner.emplace(id, pack.label);
                EXPECT_TRUE(fresh) << id << " is touched by both " << it->second << " and " << pack.label;
            }
        }
    }
}

// A value's figure: a dword, or a string of decimal digits as the 98/ME drivers keep them.
bool Figure(const regfile::Value& value, unsigned long long* figure) {
    if (value.kind == regfile::Kind::Dword) {
        *figure = value.dword;
        return true;
    }
    if (value.kind != regfile::Kind::String || value.text.empty()) return false;
    for (char c : value.text)
        if (c < '0' || c > '9') return false;
    *figure = std::stoull(value.text);
    return true;
}

// The memory sizes and the cache levels go from least to most: a value that
// all of them set never goes down from one step to the next.
TEST(PackSteps, ValuesSetOnEveryStepNeverShrinkFromOneStepToTheNext) {
    const std::vector<std::vector<std::string>> ladders = {
        {"sysboost_XP128MB.reg", "sysboost_XP256MB.reg", "sysboost_XP384MB.reg", "sysboost_XP512MB.reg"},
        {"ZELMedium.reg", "ZELFast.reg", "ZELSuper.reg", "ZELTurbo.reg"},
    };
    for (const auto& ladder : ladders) {
        std::map<std::string, std::vector<unsigned long long>> figures;
        for (const auto& name : ladder)
            for (const auto& value : packfiles::Load(name).values) {
                unsigned long long figure = 0;
                if (Figure(value, &figure)) figures[Identity(value)].push_back(figure);
            }
        for (const auto& [id, steps] : figures) {
            if (steps.size() != ladder.size()) continue;
            for (size_t i = 1; i < steps.size(); ++i)
                EXPECT_LE(steps[i - 1], steps[i]) << id << " shrinks from " << ladder[i - 1] << " to " << ladder[i];
        }
    }
}

}  // namespace
