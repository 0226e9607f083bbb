// Hand-picked distance cases as tables: the inputs built per case, and the expected end points and value or
// the no-connection form.
#pragma once

#include "DistanceTestSupport.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

struct tDistanceCase {
    const char* Name;
    std::function<std::string()> Build; // returns the computed distance
    bool NoConnection = false;
    tVector3f E1{}, E2{};
    double d = 0;
};

inline tDistanceCase Meets(const char* name, std::function<std::string()> build) {
    return {name, std::move(build), true};
}

class DistanceCases : public MeasurementFixture {
  protected:
    std::string Distance(const std::string& kind, std::initializer_list<std::string> inputs) {
        return Compute("CALCULATION:DISTANCE_" + kind, inputs);
    }
    void Check(const std::vector<tDistanceCase>& cases) {
        for (const tDistanceCase& c : cases) {
            SCOPED_TRACE(c.Name);
            const std::string name = c.Build();
            if (c.NoConnection)
                EXPECT_TRUE(IsNoConnection(name));
            else
                EXPECT_TRUE(IsDistance(name, c.E1, c.E2, c.d));
        }
    }
};
