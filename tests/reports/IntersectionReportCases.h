// A worked intersection: its inputs, the sentences its report prints in order and the result slots worked
// out by hand (none: the object is written NaN), and the fixture that runs such a case.
#pragma once

#include "ReportFixture.h"

#include <string>
#include <vector>

struct tInputObject {
    const char* Category;
    std::vector<tVector3f> Slots;
};

struct tIntersectionCase {
    const char* Name;
    const char* Description;
    const char* Category; // of the result
    std::vector<tInputObject> Inputs;
    std::vector<int> Texts;
    std::vector<tVector3f> Result; // slots 1, 2, … by hand; empty: every written slot is NaN
    float Tolerance = 1e-4f;       // of each hand-worked component
};

inline std::ostream& operator<<(std::ostream& out, const tIntersectionCase& c) {
    return out << c.Name;
}

// Concatenates text runs: TextRuns({3600, 3606}, {3609}) = 3600 … 3606, 3609.
inline std::vector<int> TextRuns(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> texts;
    for (const auto& [first, last] : runs)
        for (int n = first; n <= last; ++n) texts.push_back(n);
    return texts;
}

class IntersectionReportFixture : public ReportFixture {
  protected:
    std::string Build(const tIntersectionCase& c) {
        std::vector<std::string> names;
        for (const tInputObject& input : c.Inputs) {
            const std::string name = Session.Objects.CreateNewObject("in", input.Category);
            int slot = 1;
            for (const tVector3f& v : input.Slots) Session.Objects.SetVector(name, slot++, v, false);
            names.push_back(name);
        }
        const std::string object = Session.Objects.CreateNewObject("c", c.Category);
        Session.Objects.SetConstructionDescription(object, c.Description);
        tInvolvedObjectNames involved{};
        for (size_t i = 0; i < names.size(); ++i) involved[i] = names[i];
        Session.Objects.SetConstructionNames(object, involved);
        // A stale value the report must overwrite.
        for (int slot = 1; slot <= 3; ++slot) Session.Objects.SetVector(object, slot, {123, 456, 789}, false);
        return object;
    }

    // Every printed sentence exists in the table.
    void ExpectNoMissingText() const {
        for (const std::string& line : Lines())
            EXPECT_EQ(line.find("Error translating ID"), std::string::npos) << line;
    }

    // The report's write-back equals what the engine alone writes, bit for bit.
    void ExpectEnginesResult(const std::string& object, const tReportOutcome& outcome) {
        std::vector<tVector3f> reported;
        for (const tWrittenSlot& written : outcome.WriteBack) reported.push_back(Slot(object, written.Slot));
        for (const tWrittenSlot& written : outcome.WriteBack)
            Session.Objects.SetVector(object, written.Slot, {123, 456, 789}, false);
        Session.Constructions.UpdateObjectConstruction(object, outcome.Description);
        for (size_t i = 0; i < outcome.WriteBack.size(); ++i) {
            EXPECT_TRUE(SameBits(Slot(object, outcome.WriteBack[i].Slot), reported[i]))
                << "slot " << outcome.WriteBack[i].Slot;
            EXPECT_TRUE(SameBits(outcome.WriteBack[i].Value, reported[i]))
                << "slot " << outcome.WriteBack[i].Slot;
        }
    }

    void RunCase(const tIntersectionCase& c) {
        const std::string object = Build(c);
        const tReportOutcome outcome = Report(object);
        EXPECT_EQ(Texts(), c.Texts) << testing::PrintToString(Lines());
        ExpectNoMissingText();
        ASSERT_FALSE(outcome.WriteBack.empty());
        if (c.Result.empty()) {
            for (const tWrittenSlot& written : outcome.WriteBack)
                EXPECT_TRUE(AllNaN(Slot(object, written.Slot)));
        } else {
            for (size_t i = 0; i < c.Result.size(); ++i) {
                const tVector3f got = Slot(object, int(i) + 1), want = c.Result[i];
                EXPECT_NEAR(got.x, want.x, c.Tolerance) << "slot " << i + 1;
                EXPECT_NEAR(got.y, want.y, c.Tolerance) << "slot " << i + 1;
                EXPECT_NEAR(got.z, want.z, c.Tolerance) << "slot " << i + 1;
            }
        }
        EXPECT_TRUE(outcome.Errors.empty()) << testing::PrintToString(outcome.Errors);
        ExpectEnginesResult(object, outcome);
    }
};

inline constexpr float kNaNComponent = __builtin_nanf("");
