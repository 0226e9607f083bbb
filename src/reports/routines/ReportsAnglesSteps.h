// What the angle and dot-product reports share: the engine's values computed on a copy of the object, and the
// given objects of an angle with the directions (or normals) its formula uses.
#pragma once

#include "TavikConstructionDistancesInputs.h"
#include "TavikReportRoutine.h"

#include <optional>
#include <string>
#include <string_view>

// The engine's routine run on a copy of the report's object: the store keeps what it holds (these reports
// write nothing back), the error report receives the entries the engine makes, and the engine's readers give
// the inputs exactly as the engine sees them.
class tEngineCopy {
  public:
    explicit tEngineCopy(tReportContext& report);
    tEngineCopy(const tEngineCopy&) = delete;
    tEngineCopy& operator=(const tEngineCopy&) = delete;
    // Whether the object and its description's routine were found (otherwise nothing ran).
    bool Ran() const { return Call.has_value(); }
    // The result slot as the engine computed it.
    tVector3f Result(int slot) const;
    // The call the readers of the measurements take (valid only when Ran()).
    const tConstructionCall& Inputs() const { return *Call; }

  private:
    tObjectData Copy;
    tConstructionContext Context;
    std::optional<tConstructionCall> Call;
};

// The kinds of object an angle measures against.
enum class tAngleObject : uint8_t { Vector, Line, Segment, Plane, Cylinder };

// One given object of an angle: its label, index and the direction its formula uses (a plane's normal).
struct tAngleGiven {
    tAngleObject Kind = tAngleObject::Vector;
    int Entry = 1;                 // entry of the involved names
    std::string Label;             // "G", "E₁", … (empty for a vector)
    std::string_view Index;        // "1" or "2": the index of its vector symbols
    std::string_view Parameter;    // a line's or segment's parameter
    tVector3d Direction{};         // direction, axis or normal as the engine reads it
    tMeasuredPlanePointNormal Plane{}; // a plane's normal form
    std::string_view DirectionLetter; // "v" for directions, "n" for normals
};

// Prints the object as given: a vector as its column, the others in the symbol and the number form.
void PrintAngleGiven(tReportContext& report, const tAngleGiven& given);
// "<label>:  " and the plane's normal form in the symbol and the number form.
void PrintNormalForm(tReportContext& report, const tAngleGiven& given);
// Whether a plane is given in its normal form already.
bool GivenInNormalForm(const tReportContext& report, const tAngleGiven& given);
