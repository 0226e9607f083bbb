// Checks of an angle's five slots.
#pragma once

#include "DistanceTestSupport.h"
#include "TavikMath.h"

#include <cmath>
#include <string>

class AngleFixture : public MeasurementFixture {
  protected:
    // Degrees in slot 1, the same angle in radians in slot 2, and the vertex and arms (an all-NaN expected
    // vertex asks for a NaN vertex).
    ::testing::AssertionResult IsAngle(const std::string& name, double degrees, tVector3f vertex,
                                       tVector3f arm1, tVector3f arm2, double tolerance = 1e-4) const {
        const tVector3f alpha = Slot(name, 1), beta = Slot(name, 2);
        if (std::fabs(alpha.x - degrees) > tolerance || alpha.y != 0 || alpha.z != 0)
            return ::testing::AssertionFailure() << "degrees " << alpha.x << " are not " << degrees;
        if (std::fabs(beta.x - degrees * kDegToRad) > 1e-6 * (1 + degrees) || beta.y != 0 || beta.z != 0)
            return ::testing::AssertionFailure()
                   << "radians " << beta.x << " are not " << degrees * kDegToRad;
        if (AllNaN(vertex)) {
            if (!AllNaN(Slot(name, 3))) return ::testing::AssertionFailure() << "the vertex is not NaN";
        } else if (auto r = Near(Slot(name, 3), vertex, 1e-5); !r) {
            return r << " (vertex)";
        }
        if (auto r = Near(Slot(name, 4), arm1, 1e-5); !r) return r << " (first arm)";
        if (auto r = Near(Slot(name, 5), arm2, 1e-5); !r) return r << " (second arm)";
        return ::testing::AssertionSuccess();
    }
};
