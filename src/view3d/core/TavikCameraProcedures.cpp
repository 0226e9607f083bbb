// Camera moves: the 15-step glides, zoom with its near guard, the orbit drag and the stereo eye offsets.
#include "TavikCameraProcedures.h"

#include "TavikMath.h"
#include "TavikRounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kGlideSteps = 15;
constexpr double kEyeSnapDistance = 0.1;
constexpr double kLookSnapDistance = 0.01;

// A NaN target counts as reached once the component holds it; otherwise a glide towards NaN would never end.
bool SameValue(Single a, Single b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// One glide step of one component: move by the step, then snap when close. Three more cases snap so that
// every glide ends: a distance that cannot be measured (NaN, a glide from or to a non-number), and a
// component that has passed its target or is stepping away from it (the eye was set directly while it was
// gliding, so the step computed at the start no longer leads to the target).
void GlideComponent(Single& current, Single target, Single step, double snap) {
    if (SameValue(current, target)) return;
    current = static_cast<Single>(static_cast<double>(current) + step);
    const double remaining = static_cast<double>(target) - current;
    const bool closeEnough = !(std::fabs(remaining) >= snap);
    const bool notApproaching = step == 0 || (remaining > 0) != (step > 0);
    if (closeEnough || notApproaching) current = target;
}

Single GlideStep(Single current, Single target) {
    return static_cast<Single>((static_cast<double>(target) - current) / kGlideSteps);
}

} // namespace

void tCamera::Update() {
    if (InitNewPos) {
        NewPosStepdx = GlideStep(Posx, NewPosx);
        NewPosStepdy = GlideStep(Posy, NewPosy);
        NewPosStepdz = GlideStep(Posz, NewPosz);
        InitNewPos = false;
    }
    if (NewPosInProgress) {
        GlideComponent(Posx, NewPosx, NewPosStepdx, kEyeSnapDistance);
        GlideComponent(Posy, NewPosy, NewPosStepdy, kEyeSnapDistance);
        GlideComponent(Posz, NewPosz, NewPosStepdz, kEyeSnapDistance);
        if (SameValue(Posx, NewPosx) && SameValue(Posy, NewPosy) && SameValue(Posz, NewPosz)) {
            InitNewPos = false;
            NewPosInProgress = false;
        }
    }

    if (InitNewLookPos) {
        NewLookPosStepdx = GlideStep(LookPosx, NewLookPosx);
        NewLookPosStepdy = GlideStep(LookPosy, NewLookPosy);
        NewLookPosStepdz = GlideStep(LookPosz, NewLookPosz);
        InitNewLookPos = false;
    }
    if (NewLookPosInProgress) {
        GlideComponent(LookPosx, NewLookPosx, NewLookPosStepdx, kLookSnapDistance);
        GlideComponent(LookPosy, NewLookPosy, NewLookPosStepdy, kLookSnapDistance);
        GlideComponent(LookPosz, NewLookPosz, NewLookPosStepdz, kLookSnapDistance);
        if (SameValue(LookPosx, NewLookPosx) && SameValue(LookPosy, NewLookPosy) &&
            SameValue(LookPosz, NewLookPosz)) {
            InitNewLookPos = false;
            NewLookPosInProgress = false;
        }
    }
}

void tCamera::SetPosition(const tVector3f& Position, bool Smooth) {
    if (Smooth) {
        NewPosx = Position.x;
        NewPosy = Position.y;
        NewPosz = Position.z;
        NewPosInProgress = true;
        InitNewPos = true;
    } else {
        Posx = Position.x;
        Posy = Position.y;
        Posz = Position.z;
    }
}

void tCamera::SetLookPosition(const tVector3f& Position, bool Smooth) {
    if (Smooth) {
        NewLookPosx = Position.x;
        NewLookPosy = Position.y;
        NewLookPosz = Position.z;
        NewLookPosInProgress = true;
        InitNewLookPos = true;
    } else {
        LookPosx = Position.x;
        LookPosy = Position.y;
        LookPosz = Position.z;
    }
}

// With the eye straight above or below the look point there is no horizontal line of sight to stand across;
// the eyes then coincide (zero offset) instead of dividing by zero.
tVector3f tCamera::StereoOffset(Single EyeDistance) const {
    const double dx = static_cast<double>(Posx) - LookPosx;
    const double dy = static_cast<double>(Posy) - LookPosy;
    const double length = std::hypot(dx, dy);
    if (!(length > 0) || !std::isfinite(length)) return {0, 0, 0};
    const double e = static_cast<double>(EyeDistance) / 2;
    return {static_cast<Single>(e * dy / length), static_cast<Single>(-e * dx / length), 0};
}

namespace {
tVector3f Shifted(const tVector3f& p, const tVector3f& offset, double sign) {
    return {static_cast<Single>(p.x + sign * offset.x), static_cast<Single>(p.y + sign * offset.y), p.z};
}
} // namespace

tVector3f tCamera::GetPositionLeftEye(Single EyeDistance) const {
    return Shifted(GetPosition(), StereoOffset(EyeDistance), 1);
}
tVector3f tCamera::GetPositionRightEye(Single EyeDistance) const {
    return Shifted(GetPosition(), StereoOffset(EyeDistance), -1);
}
tVector3f tCamera::GetLookPositionLeftEye(Single EyeDistance) const {
    return Shifted(GetLookPosition(), StereoOffset(EyeDistance), 1);
}
tVector3f tCamera::GetLookPositionRightEye(Single EyeDistance) const {
    return Shifted(GetLookPosition(), StereoOffset(EyeDistance), -1);
}

void tCamera::ZoomCamera(int32_t value) {
    const double vx = static_cast<double>(Posx) - LookPosx;
    const double vy = static_cast<double>(Posy) - LookPosy;
    const double vz = static_cast<double>(Posz) - LookPosz;
    const double length = std::sqrt(vx * vx + vy * vy + vz * vz);
    // With the eye on the look point there is no line of sight to move along.
    if (!(length > 0) || !std::isfinite(length)) return;
    const double cx = Posx + value * vx / length;
    const double cy = Posy + value * vy / length;
    const double cz = Posz + value * vz / length;
    const bool tooClose =
        std::fabs(cx - LookPosx) <= 5 && std::fabs(cy - LookPosy) <= 5 && std::fabs(cz - LookPosz) <= 5;
    if (tooClose) return;
    Posx = static_cast<Single>(cx);
    Posy = static_cast<Single>(cy);
    Posz = static_cast<Single>(cz);
}

void tCamera::StartManualRotation(int ScreenX, int ScreenY) {
    NewPosInProgress = false;
    ManualRotationInProgress = true;
    ManualRotationStartScreenX = ScreenX;
    ManualRotationStartScreenY = ScreenY;
    ManualRotationCurrentScreenX = ScreenX;
    ManualRotationCurrentScreenY = ScreenY;
    SavePosition();
}

void tCamera::ManualRotation(int ScreenX, int ScreenY) {
    ManualRotationCurrentScreenX = ScreenX;
    ManualRotationCurrentScreenY = ScreenY;
    const double dxPixels = static_cast<double>(ScreenX) - ManualRotationStartScreenX;
    const double dyPixels = static_cast<double>(ScreenY) - ManualRotationStartScreenY;
    const int a = RoundHalfEven(dxPixels * 0.5);
    const int b = RoundHalfEven(dyPixels * 0.7);
    if (!ManualRotationInProgress) return;

    // Every drag step starts again from where the drag began.
    SetPosition(SavedPosition, false);
    if (Posx == LookPosx) Posx = static_cast<Single>(Posx + 0.001);
    if (Posy == LookPosy) Posy = static_cast<Single>(Posy + 0.001);
    if (Posz == LookPosz) Posz = static_cast<Single>(Posz + 0.001);

    const double dx = static_cast<double>(Posx) - LookPosx;
    const double dy = static_cast<double>(Posy) - LookPosy;
    const double dz = static_cast<double>(Posz) - LookPosz;
    const double r = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double h = std::sqrt(dx * dx + dy * dy);
    double elevation = std::atan(dz / h) * kRadToDeg;
    double heading = std::atan(dy / dx) * kRadToDeg;
    if (LookPosx > Posx) heading += 180;

    heading -= a / 4.0;
    elevation += b / 4.0;
    if (elevation == 0) elevation = 0.001;
    elevation = std::clamp(elevation, -89.9, 89.9);

    const double el = elevation * kDegToRad;
    const double hd = heading * kDegToRad;
    const double nx = LookPosx + r * std::cos(el) * std::cos(hd);
    const double ny = LookPosy + r * std::cos(el) * std::sin(hd);
    const double nz = LookPosz + r * std::sin(el);
    // Coordinates so large that the nudge is lost leave no direction to turn; the eye then stays put.
    if (!std::isfinite(nx) || !std::isfinite(ny) || !std::isfinite(nz)) return;
    Posx = static_cast<Single>(nx);
    Posy = static_cast<Single>(ny);
    Posz = static_cast<Single>(nz);
}

bool tCamera::PickingAfterRotationAllowed() const {
    const long long dx = static_cast<long long>(ManualRotationCurrentScreenX) - ManualRotationStartScreenX;
    const long long dy = static_cast<long long>(ManualRotationCurrentScreenY) - ManualRotationStartScreenY;
    return std::llabs(dx) <= 5 && std::llabs(dy) <= 5;
}
